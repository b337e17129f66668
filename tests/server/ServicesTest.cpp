// Stamina, shops, payments, activities, achievements, mail and the ranking.
#include "server/ServerTest.h"

namespace kestal::server::test {
namespace {

constexpr int claimable = 0;
constexpr int claimed = 1;

class Services : public ServerTest {
protected:
    // Each call asks the server again, so the dots are those of the moment and not of the last
    // log-in.
    Res9008RedPoint dots() { return ask<Req9007GetRedPoint, Res9008RedPoint>(); }
    // Every call requests an order. A test that reports, claims and reports again on the same
    // order must keep the id, as AnOrderIsCreditedOnceAndOnlyWhenPaid does.
    std::string order() { return ask<Req9011GetRechargeOrder, Res9012GetRechargeOrder>("type: 0").orderid(); }
    Res13004MailList mail() { return ask<Req13003GetMailList, Res13004MailList>(); }
};

TEST_F(Services, StaminaFollowsTheServersClockAlone) {
    const int period = data.constant(Constant::staminaSeconds);
    arrange([](PlayerEditor& player) { player.addStamina(-plenty); });
    // One second short of the first point. The clock is then left standing while the client asks
    // three times: each answer must still say no stamina and one second to go, so asking neither
    // grants a point nor restarts the countdown.
    now += period - 1;
    for (int asked = 0; asked < 3; ++asked) {
        const auto early = ask<Req9005RecoverAtt, Res9006RecoverResult>();
        EXPECT_EQ(std::tuple(early.sp(), early.lastcalltime()), std::tuple(0, 1));
    }
    // With the period - 1 seconds from before, this makes exactly two periods, hence two points.
    // Had one of the early requests restarted the countdown, only one point would be due here.
    wait(period + 1);
    EXPECT_EQ(role().sp(), 2);
    wait(-10 * period);
    EXPECT_EQ(role().sp(), 2) << "a clock that is set back takes nothing away";
    // Far more periods than the cap has points to give, so recovery must stop at the cap. From
    // there a purchase is refused, because it could add nothing.
    wait(1000 * period);
    EXPECT_EQ(role().sp(), data.constant(Constant::staminaCap));
    expectRefusal<Req9001BuySp>(Prompt::staminaFull);
}

TEST_F(Services, StaminaGetsDearerUntilMidnight) {
    // Stamina is emptied before each purchase, since a full player is refused, and ingots are
    // topped up so that the price never stands in the way. The answer carries the change in
    // ingots, which is negative; the minus sign turns it into the price.
    const auto emptyAndBuy = [&] {
        arrange([](PlayerEditor& player) {
            player.addStamina(-plenty);
            player.addIngots(1000);
        });
        return -ask<Req9001BuySp, Res9002ChangeSp>().ingot();
    };
    // The second argument picks the price by the number of purchases already made that day: the
    // first costs entry 0 and the fifth entry 4. There is no sixth.
    for (int bought = 0; bought < 5; ++bought)
        EXPECT_EQ(emptyAndBuy(), data.constant(Constant::firstStaminaPrice, bought));
    // lastresettime() is used as the seconds left until the daily reset. Stopping one second
    // before it shows that the limit holds to the very end of the day.
    wait(client.copy.lastresettime() - 1);
    expectRefusal<Req9001BuySp>(Prompt::noneLeftToday);
    waitUntilTomorrow();
    EXPECT_EQ(emptyAndBuy(), data.constant(Constant::firstStaminaPrice));
}

TEST_F(Services, EveryShopSlotSellsWhatItShows) {
    constexpr auto buy = "shopId: {} sum: {}";
    arrange([](PlayerEditor& player) { player.addIngots(-plenty); });
    const int unlimited = client.copy.shoplisttype1(0).shopid();
    expectRefusal<Req5003ShopBuy>(Prompt::tooFewIngots, buy, unlimited, 1);
    arrangeRich(1);
    // The player is rich by now, so only the amount can be the reason. Zero and negative sums
    // would cost nothing or pay ingots out, and the largest int times a price above 1 no longer
    // fits in an int, so the sum must be checked before the price is worked out.
    for (const int sum : {0, -1, mostInt}) expectRefusal<Req5003ShopBuy>(Prompt::badRequest, buy, unlimited, sum);

    // A copy by value: the loop below holds pointers into these lists while its own purchases go
    // on, so the slots must stay as they were first shown.
    const auto record = client.copy;
    const auto refreshable = ask<Req5001ShopListInfo, Res5002ShopListInfo>();
    std::set<int> ids;
    for (const auto* shop :
         {&refreshable.shoplist(), &record.shoplisttype1(), &record.shoplisttype2(), &record.shoplisttype3()}) {
        EXPECT_FALSE(shop->empty());
        for (const auto& slot : *shop) {
            // A purchase names nothing but the shopId, so no id may turn up twice, neither within
            // one shop nor across the four lists.
            EXPECT_TRUE(ids.insert(slot.shopid()).second);
            const bool isLimited = slot.daymaxsum() > 0;
            // A limited slot is bought up in a single request, which makes the next purchase of
            // even one piece fail as sold out. A slot without a limit takes 130 at once and stays
            // on sale. At a price of 10 and a oncesum() of 100, those 130 would show as consume
            // -1300 and, for type 5, as 13000 coins.
            const int sum = isLimited ? slot.daymaxsum() : 130;
            const auto bought = ask<Req5003ShopBuy, Res5004ShopBuySuccess>(buy, slot.shopid(), sum);
            EXPECT_EQ(bought.consume(), -sum * slot.price());
            EXPECT_EQ(bought.changecoin(), slot.type() == 5 ? sum * slot.oncesum() : 0);
            EXPECT_EQ(bought.iscanbuy(), !isLimited);
            if (isLimited) expectRefusal<Req5003ShopBuy>(Prompt::soldOut, buy, slot.shopid(), 1);
        }
    }
    // Rows of the table that none of the four lists showed must be refused too: knowing an id is
    // not enough to buy what is not on display.
    for (const auto& slot : data.rows("t_shop")) {
        if (!ids.contains(slot.key())) expectRefusal<Req5003ShopBuy>(Prompt::soldOut, buy, slot.key(), 1);
    }
}

TEST_F(Services, RefreshingTheShopIsFreeOnlyAfterItsCountdown) {
    arrangeRich(1);
    const auto refresh = [&] { return ask<req5005RefrushShop, Res5002ShopListInfo>(); };
    const auto free = refresh();
    EXPECT_EQ(free.ingot(), 0);
    // One piece of each slot is bought so that the paid refresh has used slots to replace. The
    // answers are not looked at; what counts is that every slot can be bought again afterwards.
    for (const auto& slot : free.shoplist()) client.send<Req5003ShopBuy>("shopId: {} sum: 1", slot.shopid());
    const auto paid = refresh();
    EXPECT_EQ(paid.ingot(), -data.constant(Constant::shopRefreshPrice));
    EXPECT_TRUE(std::ranges::all_of(paid.shoplist(), &MsgBeanShopItem::iscanbuy));
    // Waiting exactly the announced countdown must be enough. A refresh that still cost ingots
    // here would mean that the client shows the free one too early.
    wait(paid.nextrefreshtime());
    EXPECT_EQ(refresh().ingot(), 0);
}

TEST_F(Services, AnOrderIsCreditedOnceAndOnlyWhenPaid) {
    // The braces of the JSON are doubled because the text is a format string: {{ comes out as {,
    // while each "{}" takes an argument. The result for order A and product B is {"orderId": "A",
    // "productId": "B"}.
    constexpr auto receipt = R"(googleJson: '{{"orderId": "{}", "productId": "{}"}}')";
    arrange();
    const auto store = ask<Req9017GetGoogleShopList, Res9018GoogleShopList>();
    ASSERT_EQ(store.list_size(), 6);
    const auto& cheap = store.list(0);
    const auto& dear = store.list(5);
    const auto id = order();
    const int ingots = role().ingot();
    // Asking for a fresh balance while the order is still unpaid must return the old one.
    EXPECT_EQ((ask<Req9021FreshRecharge, Res9022FreshRecharge>().ingot()), ingots);
    expectRefusal<Req9019GoogleBuy>(Prompt::orderNotPaid, receipt, id, cheap.googleid());
    // Texts that are empty, of the wrong JSON type or without a usable order id get the same
    // prompt as an unpaid order. They are passed as values, so their braces need no doubling.
    for (const auto* json : {"", "[]", R"({"orderId": 1})"}) {
        expectRefusal<Req9019GoogleBuy>(Prompt::orderNotPaid, "googleJson: '{}'", json);
    }

    EXPECT_FALSE(pay("invented", cheap.googleid()));
    EXPECT_FALSE(pay(id, "invented"));
    EXPECT_FALSE(pay(id, ""));
    // The first accepted report binds the order to its product. The one after it names a dearer
    // product for the same order and must fail, or the cheap payment could be exchanged for the
    // dear one.
    EXPECT_TRUE(pay(id, cheap.googleid()));
    EXPECT_FALSE(pay(id, dear.googleid()));
    // A second player presents an order that is paid but belongs to the first. He must get a
    // prompt, and the order must stay open for its buyer, who collects it in the next step.
    Client thief(server.rootUrl());
    server.addPlayer("thief", "thief");
    thief.logIn("thief");
    EXPECT_EQ(thief.send<Req9019GoogleBuy>(receipt, id, cheap.googleid()).msgcode(), code::resPromptById);

    // The receipt names the dear product on purpose. The ingots must be those of the cheap one,
    // because the amount follows the product reported as paid and not what the client writes.
    EXPECT_EQ((ask<Req9019GoogleBuy, Res9020GoogleBuyFinish>(receipt, id, dear.googleid()).ingot()),
              std::stoi(cheap.ingot()));
    // Whether this repeated report is accepted is left open. The refusal after it shows that an
    // order once credited yields nothing more, whatever the host reports.
    pay(id, cheap.googleid());
    expectRefusal<Req9019GoogleBuy>(Prompt::orderNotPaid, receipt, id, cheap.googleid());

    // This order is paid but never claimed by the client, so only the log-in can credit it. The
    // balance must then have grown by the cheap amount twice, once for each order: with 60 ingots
    // each, by 120.
    EXPECT_TRUE(pay(order(), cheap.googleid()));
    client.logIn(platformId);
    EXPECT_EQ(role().ingot(), ingots + 2 * std::stoi(cheap.ingot())) << "a log-in settles what is still due";

    const auto tiers = ask<Req9013GetRechargeActivityInfo, Res9014RechargeActivityInfo>();
    EXPECT_FALSE(tiers.isfirst());
    ASSERT_EQ(mail().mailinfos_size(), 2);
    // The first mail in the list must carry the reward of the first recharge tier, so the payments
    // have earned it without a request of its own.
    EXPECT_EQ(mail().mailinfos(0).accessoryid1(), tiers.activitylist1(0).rewardid1());
}

/// What a day's claim gives, as the offer and the store tell it to a buyer.
void expectTheCardsTextsToName(StaticData& data, const Res12012MonthCardInfo& claim) {
    const std::string offer = data.row("t_month_card", 1).text("f_context");
    const std::string store = data.text(Constant::monthCardText);
    // The amounts are joined to their units just as a player reads them: 100 ingots become
    // "100元宝". Changing a reward in the table without its texts therefore fails here.
    std::vector<std::string> gifts{std::to_string(claim.ingot()) + "元宝", std::to_string(claim.coin()) + "铜币"};
    for (const auto& item : claim.changeitem())
        gifts.push_back(data.row("t_item_common", item.itemmodeid()).text("f_name"));
    // Ingots and coins always make two entries, so a third proves that the claim held at least one
    // item and that the item names are really compared.
    ASSERT_GE(gifts.size(), 3u);
    for (const auto& gift : gifts) {
        EXPECT_THAT(offer, testing::HasSubstr(gift));
        EXPECT_THAT(store, testing::HasSubstr(gift));
    }
}

TEST_F(Services, TheMonthCardPaysOnEachOfItsDays) {
    const auto& card = data.row("t_month_card", 1);
    arrange();
    buyWithMoney(ask<Req9017GetGoogleShopList, Res9018GoogleShopList>().monthgoogleid());
    // Each round is one day of the card: the dot is lit, looking at the card pays nothing, the
    // first claim pays and the second is refused. The wait comes last, so after the final round
    // the card has run out.
    for (int day = 0; day < card["f_time"]; ++day) {
        EXPECT_TRUE(dots().ismonthcard());
        EXPECT_EQ((ask<Req12011GetMonthCardInfo, Res12012MonthCardInfo>().ingot()), 0);
        const auto claim = ask<Req12015RewardMonthCard, Res12012MonthCardInfo>("monthCardId: 1");
        EXPECT_EQ(claim.ingot(), card["f_reward_ingot"]);
        if (day == 0) expectTheCardsTextsToName(data, claim);
        expectRefusal<Req12015RewardMonthCard>(Prompt::alreadyClaimed, "monthCardId: 1");
        waitUntilTomorrow();
    }
    EXPECT_EQ((ask<Req12011GetMonthCardInfo, Res12012MonthCardInfo>().monthcardtype()), 0);
    // The prompt is no longer alreadyClaimed: with the card expired, the player is treated as one
    // who has none.
    expectRefusal<Req12015RewardMonthCard>(Prompt::needsMonthCard, "monthCardId: 1");
}

TEST_F(Services, TheFundPaysItsDaysInOrder) {
    arrange();
    const auto product = std::to_string(ask<Req12017FundInfo, Res12014FundInfo>().shopid());
    expectRefusal<Req12019RewardFund>(Prompt::notEarned);
    buyWithMoney(product);
    // The fund is sold once per player, so a report for a new order of the same product must be
    // turned down.
    EXPECT_FALSE(pay(order(), product));
    for (const auto& day : data.rows("t_activity_fund")) {
        // Keys of the table start at 1 and the answer's rewards at 0, so day 1 is looked up as
        // rewards(0). Only the day that is due may be claimed, which is why the request needs no
        // day number.
        EXPECT_EQ((ask<Req12017FundInfo, Res12014FundInfo>().rewards(day.key() - 1).iscan()), 1);
        const auto paid = ask<Req12019RewardFund, Res12014FundInfo>();
        EXPECT_EQ(paid.ingot(), day["f_ingot"]);
        EXPECT_EQ(paid.changeitem().empty() && paid.changepet().empty(), day["f_reward_type_1"] == 0);
        // Only the fact of a prompt is checked within a day, not which one. After the last day it
        // must be alreadyClaimed.
        EXPECT_EQ(client.send<Req12019RewardFund>().msgcode(), code::resPromptById);
        waitUntilTomorrow();
    }
    expectRefusal<Req12019RewardFund>(Prompt::alreadyClaimed);
}

TEST_F(Services, TheFundLeavesTheActivityListWhenItsSaleEnds) {
    arrange();
    const auto activities = [&] { return ask<Req12021GetActivityUI, Res12016ActivityUI>().infos_size(); };
    const int listed = activities();
    const auto fund = ask<Req12017FundInfo, Res12014FundInfo>();
    // buytime() is the number of seconds that the sale still lasts. Once they have passed, the
    // entry leaves the list, and a payment for the product is refused as well, even though an
    // order can still be requested.
    wait(fund.buytime());
    EXPECT_EQ(activities(), listed - 1);
    EXPECT_FALSE(pay(order(), std::to_string(fund.shopid())));
}

TEST_F(Services, SignInStartsOverWhileLoginRewardsEndByEdition) {
    const auto loginDays = [&] { return ask<Req12001GetLoginRewardInfo, Res12002LoginRewardInfo>(); };
    const auto signInDays = [&] { return ask<Req12005GetSignRewardInfo, Res12006SignRewardInfo>(); };
    arrange();
    ASSERT_EQ(loginDays().activityinfos_size(), 7);
    ASSERT_EQ(signInDays().activityinfos_size(), 7);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(dots().issignredpoint() && dots().isloginredpoint());
        const auto& login = data.row("t_activity_login", day);
        const auto paid = ask<Req12003RewardLoginReward, Res12004RewardLoginReward>();
        // A day gives one general or none, so the count of generals is compared with the truth of
        // f_pet > 0, as 1 or 0.
        EXPECT_EQ(std::tuple(paid.coin(), paid.changepet_size()), std::tuple(login["f_coin"], login["f_pet"] > 0));
        EXPECT_EQ((ask<Req12007RewardSignReward, Res12008RewardSignReward>().ingot()),
                  data.row("t_activity_sign", day)["f_ingot"]);
        EXPECT_EQ(signInDays().activityinfos(day - 1).state(), claimed);
        EXPECT_EQ(loginDays().todayid(), day);
        expectRefusal<Req12003RewardLoginReward>(Prompt::alreadyClaimed);
        expectRefusal<Req12007RewardSignReward>(Prompt::alreadyClaimed);
        waitUntilTomorrow();
    }
    // After seven claimed days the sign-in begins a new round with its first day open, whereas the
    // log-in rewards of this edition are used up and light no dot.
    EXPECT_EQ(signInDays().activityinfos(0).state(), claimable);
    EXPECT_FALSE(dots().isloginredpoint());
    // The same player logs in under the other edition, whose list has 30 days. The seven days
    // already claimed count there too, so index 7, the eighth day, is the next to be claimed.
    client.logIn(platformId, "QN");
    ASSERT_EQ(loginDays().activityinfos_size(), 30);
    EXPECT_EQ(loginDays().activityinfos(7).state(), claimable);
}

TEST_F(Services, AClockSetBackAcrossMidnightGivesNoDayAgain) {
    arrange([](PlayerEditor& player) { player.addIngots(1000); });
    waitUntilTomorrow();
    wait(30 * 60);
    ask<Req12007RewardSignReward, Res12008RewardSignReward>();
    ask<Req12003RewardLoginReward, Res12004RewardLoginReward>();
    const auto buyStamina = [&] {
        arrange([](PlayerEditor& player) { player.addStamina(-plenty); });
        return -ask<Req9001BuySp, Res9002ChangeSp>().ingot();
    };
    EXPECT_EQ(buyStamina(), data.constant(Constant::firstStaminaPrice, 0));

    // An hour back is the day before; then forward again, to the day that it was.
    int bought = 1;
    // Counted from the start of the new day, the clock stands at 30 minutes, then at -30 and then
    // at 40. It thus crosses midnight twice, and neither crossing may count as a new day.
    for (const int moved : {-60 * 60, 70 * 60}) {
        SCOPED_TRACE(moved);
        wait(moved);
        EXPECT_FALSE(dots().issignredpoint());
        expectRefusal<Req12007RewardSignReward>(Prompt::alreadyClaimed);
        expectRefusal<Req12003RewardLoginReward>(Prompt::alreadyClaimed);
        // The prices must go on with entries 1 and 2. Falling back to entry 0 would mean that
        // moving the clock had reset the day's count.
        EXPECT_EQ(buyStamina(), data.constant(Constant::firstStaminaPrice, bought++)) << "the day's purchases count on";
    }
    waitUntilTomorrow();
    EXPECT_TRUE(dots().issignredpoint());
    ask<Req12007RewardSignReward, Res12008RewardSignReward>();
    EXPECT_EQ(buyStamina(), data.constant(Constant::firstStaminaPrice, 0));
}

TEST_F(Services, AGiftCodeWorksOnce) {
    arrange();
    // Quotes and SQL words are part of the typed code here, so the lookup must simply not find it.
    expectRefusal<Req12009RewardMediaCard>(Prompt::unknownGiftCode, "card: \"' OR ''='\"");
    // The blank at the end does not keep the code from working, and the capital spelling below
    // counts as the same code, already used.
    const auto prize = ask<Req12009RewardMediaCard, Res12010RewardMediaCard>("card: 'kestal '");
    EXPECT_EQ(client.item(prize.additem(0).itemmodeid()).num(), prize.additem(0).num());
    expectRefusal<Req12009RewardMediaCard>(Prompt::giftCodeUsed, "card: 'KESTAL'");
}

TEST_F(Services, AchievementsAreClaimedInSeriesAndDailyOnesStartOver) {
    constexpr auto claim = "achieveId: {}";
    constexpr int dailyDraw = 201, secondLevel = 1101, fifthLevel = 1102, fiveStages = 2101;
    const auto draw = [&] { client.send<Req3005RefreshPetList>("action: UPDATEACTION_COMMON"); };
    arrange();
    EXPECT_FALSE(dots().isachieveredpoint());
    expectRefusal<Req11003RewardAchieve>(Prompt::notEarned, claim, secondLevel);
    arrangeRich(5, [](PlayerEditor& player) { player.clearChapter(1); });
    draw();
    const auto lists = ask<Req11001GetAchieveInfo, Res11002AchieveInfo>();
    EXPECT_TRUE(lists.isreward1() && lists.isreward2() && lists.isreward3() && dots().isachieveredpoint());
    EXPECT_EQ(lists.achieveinfos1(1).achieveid(), dailyDraw) << "the series keep the table's order";
    EXPECT_EQ(lists.achieveinfos3(0).progress(), 10);

    // Level 5 is reached, yet its goal is refused as long as the level 2 goal of the same series
    // is unclaimed. The loop below therefore has to claim secondLevel before fifthLevel.
    expectRefusal<Req11003RewardAchieve>(Prompt::notEarned, claim, fifthLevel);
    for (const int id : {secondLevel, fifthLevel, fiveStages, dailyDraw}) {
        const auto& row = data.row("t_achieve", id);
        const auto paid = ask<Req11003RewardAchieve, Res11004RewardAchieve>(claim, id);
        EXPECT_EQ(std::tuple(paid.tabindex(), paid.ingot()), std::tuple(row["f_category"], row["f_reward_ingot"]));
        expectRefusal<Req11003RewardAchieve>(Prompt::alreadyClaimed, claim, id);
    }
    // A new day leaves the level goals claimed but resets the daily one, which goes back to not
    // earned and can be claimed again only after another draw.
    waitUntilTomorrow();
    expectRefusal<Req11003RewardAchieve>(Prompt::alreadyClaimed, claim, fifthLevel);
    expectRefusal<Req11003RewardAchieve>(Prompt::notEarned, claim, dailyDraw);
    draw();
    ask<Req11003RewardAchieve, Res11004RewardAchieve>(claim, dailyDraw);
}

TEST_F(Services, MailGivesItsAttachmentsOnceAndMoneyNeverOverflows) {
    constexpr auto letter = "mailId: {}";
    arrange([](PlayerEditor& player) {
        player.sendMail("plain", "nothing attached");
        // Added to any coins that the player already has, mostInt would wrap an int round to a
        // negative balance. The balance must still be large after the mail is taken.
        player.sendMail("rich", "",
                        {Reward::coins(mostInt), Reward::ingots(7), Reward::item(1, 2), Reward::general(1001)});
    });
    const auto inbox = mail().mailinfos();
    // The attachments keep the order in which they were given: the fourth is the general, shown as
    // type 3 with his model as the id.
    EXPECT_EQ(std::tuple(inbox[0].accessorytype4(), inbox[0].accessoryid4()), std::tuple(3, 1001));
    const auto taken = ask<Req13007AccessoryMail, Res13008AccessoryMail>(letter, inbox[0].id());
    EXPECT_EQ(std::tuple(taken.ingot(), taken.changeitems_size(), taken.changepets_size()), std::tuple(7, 2, 1));
    EXPECT_GT(role().coin(), plenty);
    EXPECT_FALSE(taken.mailinfo().isaccessory());
    expectRefusal<Req13007AccessoryMail>(Prompt::alreadyClaimed, letter, inbox[0].id());
    expectRefusal<Req13007AccessoryMail>(Prompt::badRequest, letter, 1);

    // A third mail lies behind the two sent here. With it and the rich one taken, only the plain
    // letter is unread; it alone keeps the dot lit until it is read.
    ask<Req13007AccessoryMail, Res13008AccessoryMail>(letter, inbox[2].id());
    EXPECT_TRUE(dots().ismailredpoint());
    EXPECT_EQ(client.send<Req13005ReadMail>(letter, inbox[1].id()).msgcode(), 0);
    EXPECT_FALSE(dots().ismailredpoint());
}

TEST_F(Services, TheRankingHasThePlayerWhereItSaysAndShowsFormations) {
    const auto page = [&](int index) {
        return ask<Req14001GetLevelRankList, Res14002LevelRankList>("pageIndex: {}", index);
    };
    arrangeRich(30);
    const auto first = page(1);
    const int rows = first.levelrankinfos_size();
    const int place = first.rolerank() - 1;
    // Ranks and pages count from 1 and rows from 0. With 10 rows to a page, rank 23 gives place
    // 22, which is page 3, row 2.
    EXPECT_EQ(page(place / rows + 1).levelrankinfos(place % rows).rolename(), roleName);
    EXPECT_FALSE(page(first.pagemaxindex()).levelrankinfos().empty());
    // Just below and just above the valid pages, and a page number that would overflow when
    // multiplied by the rows of a page.
    for (const int index : {0, first.pagemaxindex() + 1, mostInt}) {
        expectRefusal<Req14001GetLevelRankList>(Prompt::badRequest, "pageIndex: {}", index);
    }

    const auto& leader = first.levelrankinfos(0);
    const auto formation = ask<Req14003GetLevelRoleInfo, Res14004LevelRoleInfo>("roleId: {}", leader.roleid());
    // A set counts two generals on the same position once, so the leader must fill as many
    // different places as his level allows.
    std::set<int> slots;
    for (const auto& general : formation.petinfos()) slots.insert(general.position());
    EXPECT_EQ(std::ssize(slots), data.row("t_role_level", leader.rolelevel())["f_pet_count"]);
    expectRefusal<Req14003GetLevelRoleInfo>(Prompt::badRequest, "roleId: 0");
}

}  // namespace
}  // namespace kestal::server::test
