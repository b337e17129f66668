// The campaign, the formation, the arena and the tower.
#include "server/ServerTest.h"

namespace kestal::server::test {
namespace {

constexpr int firstStage = 101;
constexpr int secondStage = 102;
constexpr int firstEliteStage = 151;
constexpr int liuBei = 1009;
constexpr int guanYu = 1001;

class Campaign : public ServerTest {
protected:
    static constexpr auto start = "battleId: 1 stageId: {}";
    static constexpr auto victory = "type: 1 win: true stageId: {} stars: {}";

    Res2004FightState win(int stage, int stars) {
        return ask<Req2003FightStage, Res2004FightState>(victory, stage, stars);
    }
    Res2002Battle chapter() { return ask<Req2001QueryBattleStage, Res2002Battle>("battleId: 1"); }

    const Row& first = data.row("t_stage", firstStage);
};

TEST_F(Campaign, OnlyAWinCostsAndPaysAndItUnlocksEvenWithoutStars) {
    arrange();
    expectRefusal<Req2007CheckFightStart>(Prompt::stageLocked, start, secondStage);
    expectRefusal<Req2003FightStage>(Prompt::stageLocked, victory, secondStage, 3);
    expectRefusal<Req2003FightStage>(Prompt::badRequest, victory, firstStage, 4);
    expectRefusal<Req2001QueryBattleStage>(Prompt::stageLocked, "battleId: 2");

    const auto fight = ask<Req2007CheckFightStart, Res2008ResultFightStart>(start, firstStage);
    EXPECT_EQ(fight.result(), 1);
    EXPECT_GT(fight.attfightpower(), fight.deffightpower());
    EXPECT_EQ(client.send<Req2003FightStage>("type: 1 win: false stageId: {}", firstStage).msgcode(), 0);
    client.expectInStep();

    const auto before = role();
    const auto result = win(firstStage, 0);
    EXPECT_EQ(role().sp(), before.sp() - first["f_resume_sp"]);
    EXPECT_EQ(role().coin(), before.coin() + first["f_reward_coin"]);
    EXPECT_EQ(role().exp(), first["f_reward_exp"]);
    EXPECT_EQ(result.additems(0).itemmodeid(), first["f_reward_item1"]);
    EXPECT_EQ(result.petinfo_size(), fight.attpet_size());
    EXPECT_EQ(chapter().commonstageid(), secondStage);

    win(firstStage, 3);
    win(firstStage, 1);
    EXPECT_EQ(chapter().stages(0).stars(), 3);
    EXPECT_EQ(chapter().stages(0).daycount(), 3);
    EXPECT_GT(role().level(), 1);
    EXPECT_EQ(client.copy.pets(0).level(), role().level());
}

TEST_F(Campaign, FightingAgainIsOfferedOnlyWhileItCanBeAfforded) {
    arrange([&](PlayerEditor& player) {
        player.setLevel(30);
        player.addStamina(-plenty);
        player.addStamina(2 * first["f_resume_sp"]);
    });
    EXPECT_TRUE(win(firstStage, 3).isag());
    EXPECT_FALSE(win(firstStage, 3).isag());
    expectRefusal<Req2007CheckFightStart>(Prompt::tooLittleStamina, start, firstStage);
    expectRefusal<Req2003FightStage>(Prompt::tooLittleStamina, victory, firstStage, 3);
}

TEST_F(Campaign, StarsOpenChestsAndTheEliteStages) {
    constexpr auto chest = "battleId: 1 rewardIndex: {}";
    arrange([](PlayerEditor& player) {
        player.clearChapter(1);
        player.clearStage(firstStage, 2);
    });
    EXPECT_TRUE((ask<Req2009GetBattleList, Res2010BattleList>().battleinfos(1).isopen()));
    expectRefusal<Req2007CheckFightStart>(Prompt::stageLocked, start, firstEliteStage);
    expectRefusal<Req2005GetStarReward>(Prompt::notEarned, chest, 2);
    for (const int index : {-1, 6, 32}) expectRefusal<Req2005GetStarReward>(Prompt::badRequest, chest, index);

    win(firstStage, 3);
    win(firstEliteStage, 3);
    const auto opened = ask<Req2005GetStarReward, Res2006GetStarRewardSuccess>(chest, 2);
    EXPECT_EQ(opened.changeinfos(0).itemmodeid(), data.row("t_battle", 1)["f_common_reward3"]);
    EXPECT_EQ(std::tuple(opened.reward2(), opened.reward3(), opened.reward4()), std::tuple(1, 2, 0));
    expectRefusal<Req2005GetStarReward>(Prompt::alreadyClaimed, chest, 2);
}

TEST_F(Campaign, SweepsNeedTheCardAndThreeStarsAndKeepTheDailyLimit) {
    constexpr auto sweep = "stageId: {} count: {}";
    arrangeRich(1, [](PlayerEditor& player) { player.clearStage(firstStage); });
    expectRefusal<Req2011QuickFightStage>(Prompt::needsMonthCard, sweep, firstStage, 1);
    arrange([](PlayerEditor& player) { player.giveMonthCard(); });
    expectRefusal<Req2011QuickFightStage>(Prompt::needsThreeStars, sweep, secondStage, 1);
    for (const int count : {0, -1}) expectRefusal<Req2011QuickFightStage>(Prompt::badRequest, sweep, firstStage, count);
    expectRefusal<Req2011QuickFightStage>(Prompt::noneLeftToday, sweep, firstStage, mostInt);

    const int count = first["f_max_count"] - 1;
    const int coins = role().coin();
    EXPECT_EQ((ask<Req2011QuickFightStage, Res2012QuickFightFinish>(sweep, firstStage, count).rewards_size()), count);
    EXPECT_EQ(role().coin(), coins + count * first["f_reward_coin"]);
    EXPECT_FALSE(win(firstStage, 3).isag());
    expectRefusal<Req2007CheckFightStart>(Prompt::noneLeftToday, start, firstStage);
    waitUntilTomorrow();
    win(firstStage, 3);
}

TEST_F(Campaign, EveryStageHasDefenders) {
    arrangeRich(60, [&](PlayerEditor& player) {
        for (const auto& stage : data.rows("t_stage")) player.clearStage(stage.key());
    });
    for (const auto& stage : data.rows("t_stage")) {
        const auto fight = ask<Req2007CheckFightStart, Res2008ResultFightStart>(start, stage.key());
        for (const auto& defender : fight.defpet()) EXPECT_LE(2 * defender.def(), defender.atk()) << stage.key();
    }
}

TEST_F(Campaign, TheFormationIsCheckedAndDecidesBonds) {
    int64_t brother = 0, twin = 0, lord = 0;
    arrange([&](PlayerEditor& player) {
        brother = player.addGeneral({.model = guanYu});
        twin = player.addGeneral({.model = guanYu});
        lord = player.addGeneral({.model = liuBei});
    });
    constexpr auto pair = "info {{ petId: {} position: {} }} info {{ petId: {} position: {} }}";
    expectRefusal<Req4003ChangePosition>(Prompt::badFormation, pair, brother, 1, lord, 1);
    expectRefusal<Req4003ChangePosition>(Prompt::badFormation, pair, brother, 1, twin, 2);
    expectRefusal<Req4003ChangePosition>(Prompt::badFormation, pair, brother, 1, lord, 21);
    expectRefusal<Req4003ChangePosition>(Prompt::noSuchGeneral, pair, brother, 1, 7, 2);
    const auto others = fmt::format(pair, client.copy.pets(1).id(), 3, client.copy.pets(2).id(), 4);
    expectRefusal<Req4003ChangePosition>(Prompt::badFormation, "{} {}", fmt::format(pair, brother, 1, lord, 2), others);

    const int lifeAlone = client.general(brother).hp();
    ask<Req4003ChangePosition, Res4004ChangePosition>(pair, brother, 1, lord, 20);
    EXPECT_EQ(std::ranges::count_if(client.copy.pets(), &MsgBeanPet::position), 2);
    EXPECT_TRUE(client.general(brother).isworkphase1());
    EXPECT_GT(client.general(brother).hp(), lifeAlone);

    expectRefusal<Req4003ChangePosition>(Prompt::emptyFormation);
}

class Arena : public ServerTest {
protected:
    static constexpr auto report = "type: 2 win: {} roleId: {} stageId: 101 towerLevel: 1";

    Res10002GetArenaInfo info() { return ask<Req10001GetArenaInfo, Res10002GetArenaInfo>(); }
    void challenge(int64_t id) { ask<Req10005GetFightStatus, Res10006GetFightStatus>("roleId: {}", id); }
};

TEST_F(Arena, ADuelCountsWhenItEndsAndAWinSwapsRanks) {
    arrange();
    expectRefusal<Req10001GetArenaInfo>(Prompt::roleLevelTooLow);
    arrangeRich(data.constant(Constant::arenaRoleLevel));
    const auto before = info();
    const auto rival = before.arenainfos(0);
    const auto leader = ask<Req10003GetTopList, Res10004GetTopList>().arenainfos(0);
    expectRefusal<Req10005GetFightStatus>(Prompt::badRequest, "roleId: {}", leader.roleid());
    expectRefusal<Req2003FightStage>(Prompt::badRequest, report, true, rival.roleid());

    const auto duel = ask<Req10005GetFightStatus, Res10006GetFightStatus>("roleId: {}", rival.roleid());
    EXPECT_EQ(duel.deffightpower(), rival.fightpower());
    EXPECT_EQ(info().lastcount(), before.lastcount());
    EXPECT_FALSE((ask<Req2003FightStage, Res2004FightState>(report, true, rival.roleid()).isag()));
    EXPECT_EQ(info().rank(), rival.rank());
    expectRefusal<Req2003FightStage>(Prompt::badRequest, report, true, rival.roleid());

    const auto next = info().arenainfos(0).roleid();
    for (int left = before.lastcount() - 1; left > 0; --left) {
        challenge(next);
        EXPECT_EQ(client.send<Req2003FightStage>(report, false, next).msgcode(), 0);
    }
    EXPECT_EQ(info().rank(), rival.rank());
    expectRefusal<Req10005GetFightStatus>(Prompt::noneLeftToday, "roleId: {}", next);
    for (int bought = 0; bought < data.constant(Constant::duelPurchasesPerDay); ++bought) {
        EXPECT_EQ((ask<Req10009BuyArenaCount, Res10010BuyArenaCount>().ingot()), -data.constant(Constant::duelPrice));
    }
    expectRefusal<Req10009BuyArenaCount>(Prompt::noneLeftToday);
    challenge(next);
}

TEST_F(Arena, OffersTenOthersAllTheWayToTheTopAndTheGiftItShows) {
    arrangeRich(60);
    for (bool isFirst = false; !isFirst;) {
        const auto state = info();
        std::set<int64_t> ids{role().id()};
        for (const auto& opponent : state.arenainfos()) ids.insert(opponent.roleid());
        ASSERT_EQ(ids.size(), 11u);
        if (state.lastcount() == 0) waitUntilTomorrow();
        challenge(state.arenainfos(0).roleid());
        ask<Req2003FightStage, Res2004FightState>(report, true, state.arenainfos(0).roleid());
        isFirst = state.rank() == 1;
    }
    const auto shown = info();
    EXPECT_EQ(shown.rank(), 1) << "beating a worse rank costs no place";
    const auto gift = ask<Req10007GetArenaGift, Res10008GetArenaGift>();
    EXPECT_EQ(std::tuple(gift.coin(), gift.ingot(), gift.infos(0).itemmodeid()),
              std::tuple(shown.coin(), shown.ingot(), shown.itemid()));
    wait(info().gifttime() - 1);
    expectRefusal<Req10007GetArenaGift>(Prompt::alreadyClaimed);
    wait(1);
    ask<Req10007GetArenaGift, Res10008GetArenaGift>();
}

class Tower : public ServerTest {
protected:
    static constexpr auto report = "type: 4 win: {} towerLevel: {} stars: {} stageId: 101 roleId: 1";

    template <class Request = Req16001GetTowerInfo, class... Values>
    Res16002TowerInfo tower(const Values&... values) {
        return ask<Request, Res16002TowerInfo>(values...);
    }
};

TEST_F(Tower, StarsBuyBuffsAndFailuresRunOut) {
    // Strong enough for the least buff to show in whole numbers.
    arrangeRich(data.constant(Constant::towerRoleLevel), [](PlayerEditor& player) {
        player.removeGenerals();
        player.addGeneral({.model = guanYu, .level = 60, .slot = 1});
    });
    expectRefusal<Req16005BuyBuff>(Prompt::tooFewStars, "buffId: {}", tower().buttonbuffid1());
    expectRefusal<Req2003FightStage>(Prompt::stageLocked, report, true, 2, 3);
    ask<Req2003FightStage, Res2004FightState>(report, true, 1, 3);
    expectRefusal<Req2003FightStage>(Prompt::stageLocked, report, true, 1, 3);

    const auto army = [&] { return ask<Req16009CheckFightStart, Res16008CheckFightStart>().attpet(0).DebugString(); };
    const auto plainArmy = army();
    const int buff = tower().buttonbuffid1();
    const auto buffed = tower<Req16005BuyBuff>("buffId: {}", buff);
    EXPECT_EQ(buffed.starcount(), 3 - data.row("t_tower_buff", buff)["f_star"]);
    EXPECT_FALSE(buffed.buttoncanuse1());
    EXPECT_NE(army(), plainArmy);
    expectRefusal<Req16005BuyBuff>(Prompt::soldOut, "buffId: {}", buff);

    for (int left = buffed.lastfaildcount(); left > 0; --left) client.send<Req2003FightStage>(report, false, 2, 0);
    expectRefusal<Req16009CheckFightStart>(Prompt::noFailuresLeft);
    for (int bought = 0; bought < data.constant(Constant::failurePurchasesPerDay); ++bought) {
        EXPECT_EQ(tower<Req16011BuyFaildCount>().changeingot(), -data.constant(Constant::firstFailurePrice, bought));
    }
    expectRefusal<Req16011BuyFaildCount>(Prompt::noneLeftToday);
    army();
}

TEST_F(Tower, TheTopStaysValidAndAResetClimbCanBeRepeatedAutomatically) {
    const int top = data.rows("t_tower").back().key();
    arrangeRich(20, [&](PlayerEditor& player) { player.climbTowerTo(top); });
    ask<Req2003FightStage, Res2004FightState>(report, true, top, 0);
    const auto atTop = tower();
    EXPECT_EQ(std::tuple(atTop.isfull(), atTop.level(), atTop.maxlevel()), std::tuple(1, top, top));
    EXPECT_TRUE(data.find("t_tower_buff", atTop.buttonbuffid3()));
    expectRefusal<Req16009CheckFightStart>(Prompt::towerClimbed);

    for (const int price :
         {0, data.constant(Constant::firstTowerResetPrice), data.constant(Constant::firstTowerResetPrice, 1)}) {
        EXPECT_EQ(tower<Req16003ResetTower>().changeingot(), -price);
    }
    expectRefusal<Req16003ResetTower>(Prompt::noneLeftToday);
    expectRefusal<Req16007AutoFight>(Prompt::needsMonthCard);

    arrange([](PlayerEditor& player) { player.giveMonthCard(); });
    const int coins = role().coin();
    const auto climb = ask<Req16007AutoFight, Res16006AutoFightReward>();
    EXPECT_EQ(climb.towerinfo().level(), top);
    EXPECT_EQ(climb.towerinfo().starcount(), 3 * (top - 1));
    EXPECT_EQ(role().coin(), coins + climb.reward().coin());
    expectRefusal<Req16007AutoFight>(Prompt::notEarned);
}

}  // namespace
}  // namespace kestal::server::test
