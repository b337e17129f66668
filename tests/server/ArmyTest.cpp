// Generals, the tavern, the bag and the school: what the screens show from the static data is what is charged.
#include "server/ServerTest.h"

namespace kestal::server::test {
namespace {

// These are keys into the static data: the first three serve as general models, the rest as item
// models. The tests look prices and limits up by them, so they must follow the data when it is
// renumbered.
constexpr int guanYu = 1001;
constexpr int maChao = 1010;
constexpr int zhangLiao = 1018;
constexpr int woodenSpear = 2;
constexpr int dragonGlaive = 11;
constexpr int whetstone = 101;
constexpr int bookPage = 217;
constexpr int lockedBox = 233;
constexpr int guanYuSoul = 401;

using Generals = ServerTest;

TEST_F(Generals, GrowAtThePricesShownUpToTheirCaps) {
    constexpr auto raise = "petId: {} type: {}";
    const auto& model = data.row("t_pet", guanYu);
    const auto& skill = data.row("t_skill", model["f_skill"]);
    const auto& troop = data.row("t_soldier", model["f_job"]);
    int64_t id = 0;
    arrange([&](PlayerEditor& player) {
        id = player.addGeneral({.model = guanYu});
        player.addItem(skill["f_uplevel2_itemid"], 1000);
        player.addItem(troop["f_expand11_item"], 1000);
        // The materials are ample and only the coins are taken away, so the refusal below is about
        // coins and not about items.
        player.addCoins(-plenty);
    });
    expectRefusal<Req3001PetUpLevel>(Prompt::tooFewCoins, raise, id, "UPACTION_INITIATIVESKILLL");
    expectRefusal<Req3001PetUpLevel>(Prompt::noSuchGeneral, raise, 1, "UPACTION_SOLDIERLEVEL");

    arrangeRich(5);
    // The answer carries the change in coins, which is negative for a payment; the sign is turned
    // so that it compares with a price. A change of -500 reads as 500.
    const auto coinsToRaise = [&](const char* what) {
        return -ask<Req3001PetUpLevel, Res3002SkillUpLevel>(raise, id, what).coin();
    };
    // A copy by value: later answers overwrite the client's record, while this one keeps the old
    // values and the "next" ones that were announced for the following level.
    const auto before = client.general(id);
    // The price lies in the row of the level to be reached, so the first raise is charged from row
    // 2.
    EXPECT_EQ(coinsToRaise("UPACTION_SOLDIERLEVEL"), data.row("t_soldier_uplevel", 2)["f_resume"]);
    EXPECT_EQ(client.general(id).soldierhp(), before.soldierhpnext());
    EXPECT_EQ(coinsToRaise("UPACTION_INITIATIVESKILLL"), skill["f_uplevel2_coin"]);
    EXPECT_EQ(client.general(id).skilldamage(), before.skilldamagenext());
    EXPECT_EQ(client.general(id).skillprobability(), before.skillprobabilitynext());
    // Nine raises bring the skill from level 1 to 10. The loop at the end of the test relies on
    // this to find it at its cap.
    for (int level = 2; level <= 10; ++level) coinsToRaise("UPACTION_PASSIVESKILLL");
    EXPECT_GT(client.general(id).atk(), before.atk());
    // Each extra soldier has a price column of its own, named after the new size: f_expand11_coin
    // for the first raise here, f_expand20_coin for the last.
    for (int size = 11; size <= 20; ++size) {
        EXPECT_EQ(coinsToRaise("UPACTION_SOLDIERCOUNT"), troop.at("f_expand{}_coin", size));
    }
    // One quick request climbs all the levels that remain, from 2 to 10. The initiative skill is
    // left out of the refusals below, as it was raised only once.
    EXPECT_EQ((ask<Req3019QuickUpSoldier, Res3010PetUpdate>("petId: {}", id).petinfo().soldierlevel()), 10);
    for (const auto* what : {"UPACTION_PASSIVESKILLL", "UPACTION_SOLDIERLEVEL", "UPACTION_SOLDIERCOUNT"}) {
        expectRefusal<Req3001PetUpLevel>(Prompt::topLevelReached, raise, id, what);
    }
}

TEST_F(Generals, ReadOnlyTheBooksThatAreAtHandAndOfUse) {
    constexpr auto feed = "petId: {} ItemId: {} count: {}";
    // The role's level limits how far a general can be fed. At 2 the limit comes before the pages
    // run out; the later change to 50 lifts it so that the rest can be eaten.
    arrange([](PlayerEditor& player) { player.setLevel(2); });
    const auto id = client.copy.pets(0).id();
    // A count that makes no sense is refused as such, before it is compared with what is held; the
    // largest int would otherwise be answered with too few items.
    for (const int count : {0, -1, mostInt})
        expectRefusal<Req3015PetEatBook>(Prompt::badRequest, feed, id, bookPage, count);
    expectRefusal<Req3015PetEatBook>(Prompt::itemNotUsable, feed, id, whetstone, 1);

    // Feeding stops at level 2 and takes no more pages than that needs, although 100 are offered.
    // The leftover pages matter: the next refusal must come from the level and not from an empty
    // bag.
    ask<Req3015PetEatBook, Res3016PetEatBook>(feed, id, bookPage, 100);
    EXPECT_EQ(client.general(id).level(), 2);
    EXPECT_GT(client.item(bookPage).num(), 0);
    expectRefusal<Req3015PetEatBook>(Prompt::topLevelReached, feed, id, bookPage, 1);

    arrange([](PlayerEditor& player) { player.setLevel(50); });
    EXPECT_EQ((ask<Req3015PetEatBook, Res3016PetEatBook>(feed, id, bookPage, 100).itemchange().num()), 0);
    expectRefusal<Req3015PetEatBook>(Prompt::tooFewItems, feed, id, bookPage, 1);
}

TEST_F(Generals, WearStrengthenAndDecomposeEquipment) {
    constexpr auto piece = "itemId: {} petId: {}";
    int64_t id = 0, spear = 0, glaive = 0;
    arrangeRich(3, [&](PlayerEditor& player) {
        id = player.addGeneral({.model = guanYu});
        spear = player.addItem(woodenSpear);
        glaive = player.addItem(dragonGlaive);
        player.addItem(whetstone, 100);
    });
    expectRefusal<Req3011ItemWear>(Prompt::itemNotUsable, piece, client.item(whetstone).itemid(), id);
    expectRefusal<Req3013ItemTakeOff>(Prompt::noSuchItem, piece, 0, id);
    ask<Req3011ItemWear, Res3010PetUpdate>(piece, spear, id);
    EXPECT_EQ(client.item(woodenSpear).isuse(), 1);
    // The first general in the copy is the one the player already had. It cannot take a spear that
    // another general wears.
    expectRefusal<Req3011ItemWear>(Prompt::itemIsWorn, piece, spear, client.copy.pets(0).id());
    expectRefusal<Req6007EquipDecompose>(Prompt::itemIsWorn, "itemId: {}", spear);
    EXPECT_TRUE((ask<Req3011ItemWear, Res3010PetUpdate>(piece, glaive, id).petinfo().isworkphase3()));

    const int attack = client.general(id).atk();
    // Type 1 buys a single level. Type 2 goes on as far as is allowed at present: here from 2 to 6
    // in one request, after which another is refused.
    const auto strengthen = [&](int type) {
        return ask<Req6005EquipUplevel, Res6006EquipUplevel>("itemId: {} type: {}", glaive, type);
    };
    // Unlike the soldiers' table, this one is read at the level held before the step, hence row 1.
    // The refund further down likewise uses row 6, the level the glaive has by then.
    EXPECT_EQ(strengthen(1).addcopper(), -data.row("t_equip_strengthen", 1)["f_up_coin5"]);
    EXPECT_EQ(strengthen(2).iteminfo().level(), 6);
    EXPECT_GT(client.general(id).atk(), attack);
    expectRefusal<Req6005EquipUplevel>(Prompt::topLevelReached, "itemId: {} type: 2", glaive);

    // Worn equipment cannot be decomposed, so the glaive has to come off first.
    ask<Req3013ItemTakeOff, Res3010PetUpdate>(piece, glaive, id);
    const auto refund = ask<Req6007EquipDecompose, Res6008EquipDecompose>("itemId: {}", glaive);
    EXPECT_EQ(refund.addcopper(), data.row("t_equip_strengthen", 6)["f_split_coin5"]);
    EXPECT_EQ(refund.additeminfos(0).num(), data.row("t_equip_strengthen", 6)["f_split_num5"]);
    expectRefusal<Req6007EquipDecompose>(Prompt::noSuchItem, "itemId: {}", glaive);

    // The general must wear something when it is dismissed, so that the last check can see the
    // spear released. The fielded general is tried first, as it may not be dismissed at all.
    ask<Req3011ItemWear, Res3010PetUpdate>(piece, spear, id);
    expectRefusal<Req3009FirePet>(Prompt::generalIsFielded, "id: {}", client.copy.pets(0).id());
    const int pages = client.item(bookPage).num();
    ask<Req3009FirePet, Res3006FirePet>("id: {}", id);
    EXPECT_EQ(client.item(bookPage).num(), pages + data.row("t_pet_fire", 1)["f_item5_count"]);
    EXPECT_EQ(client.item(woodenSpear).isuse(), 0);
}

TEST_F(Generals, StarUpAsThePreviewReckons) {
    constexpr auto starUp = "toPetId: {} fromPetId: [{}]";
    int64_t id = 0;
    std::vector<int64_t> fodder;
    arrange([&](PlayerEditor& player) {
        id = player.addGeneral({.model = maChao});
        // By index: 0 and 1 have four stars, 2 has three, and 3 to 5 have ten. The refusals must
        // use up none of them, since the later steps still need them all.
        for (const int star : {4, 4, 3, 10, 10, 10})
            fodder.push_back(player.addGeneral({.model = zhangLiao, .star = star}));
    });
    // Joins two ids for the brackets in starUp; a single id is passed as it is.
    const auto ids = [](int64_t first, int64_t second) { return fmt::format("{}, {}", first, second); };
    expectRefusal<Req3017PetUpStar>(Prompt::badRequest, starUp, id, ids(fodder[0], id));
    // Naming the same general twice is refused, so one general cannot count double.
    expectRefusal<Req3017PetUpStar>(Prompt::noSuchGeneral, starUp, id, ids(fodder[0], fodder[0]));
    expectRefusal<Req3017PetUpStar>(Prompt::generalIsFielded, starUp, id, client.copy.pets(0).id());
    // The target is the three-star Zhang Liao. Ma Chao accepts the same four-star fodder below, so
    // it is the target that falls short here.
    expectRefusal<Req3017PetUpStar>(Prompt::tooFewStars, starUp, fodder[2], fodder[0]);

    // The steps below are built on this ratio in the data, so the test stops here if it changes.
    // If row 4 asks for 200, a four-star general has to be worth 100.
    ASSERT_EQ(2 * client.general(fodder[0]).rewardstarexp(), data.row("t_pet_star_uplevel", 4)["f_need_exp"]);
    EXPECT_EQ((ask<Req3017PetUpStar, Res3018PetUpStar>(starUp, id, ids(fodder[0], fodder[1])).topet().star()), 4);
    // The client does not apply a preview to its copy, so the general there still has its old hit
    // points. They match the preview only after the real star-up.
    const auto preview = ask<Req3021GetPetStarAtt, Res3020PetStarAtt>("petId: {} star: 5", id).petinfo();
    EXPECT_GT(preview.hp(), client.general(id).hp());
    ask<Req3017PetUpStar, Res3018PetUpStar>(starUp, id, fodder[2]);
    EXPECT_EQ(client.general(id).hp(), preview.hp());

    // A star beyond the top is previewed as the top one: 11 is answered with 10.
    EXPECT_EQ((ask<Req3021GetPetStarAtt, Res3020PetStarAtt>("petId: {} star: 11", id).petinfo().star()), 10);
    EXPECT_EQ((ask<Req3017PetUpStar, Res3018PetUpStar>(starUp, id, ids(fodder[3], fodder[4])).topet().star()), 10);
    expectRefusal<Req3017PetUpStar>(Prompt::topLevelReached, starUp, id, fodder[5]);
}

TEST_F(Generals, TheTavernDrawsFreeThenForTokensThenForIngotsAndKeepsItsGuarantee) {
    const auto& kind = data.row("t_pet_random", UPDATEACTION_SPECIAL);
    const auto draw = [&] { return ask<Req3005RefreshPetList, Res3004RandomPetList>("action: UPDATEACTION_SPECIAL"); };
    // Exactly one token, so that the second draw uses it up and the third has to be paid in
    // ingots.
    arrangeRich(1, [&](PlayerEditor& player) { player.addItem(kind["f_token_item"]); });
    expectRefusal<Req3007GotPet>(Prompt::nobodyOnOffer, "index: 0");

    const auto free = draw();
    EXPECT_EQ(std::tuple(free.ingot(), free.itemchange_size(), free.refreshtime3()),
              std::tuple(0, 0, kind["f_free_seconds"]));
    const auto forToken = draw();
    EXPECT_EQ(std::tuple(forToken.ingot(), forToken.itemchange_size()), std::tuple(0, 1));
    // Counting starts at 3 because the free draw and the token draw count towards the guarantee
    // too. With a countmax3 of 10, draw 3 reports 3 and draw 10 reports 0; at 0 the general
    // offered must have the guaranteed stars.
    for (int drawn = 3; drawn <= 4 * kind["f_guarantee_draws"]; ++drawn) {
        const auto paid = draw();
        EXPECT_EQ(paid.ingot(), -kind["f_resume_res_count"]);
        EXPECT_EQ(paid.countprocess3(), drawn % paid.countmax3());
        EXPECT_TRUE(paid.countprocess3() > 0 || paid.modelids(0).star() >= kind["f_guarantee_star"]);
    }
    wait(kind["f_free_seconds"]);
    EXPECT_EQ(draw().ingot(), 0);

    // Recruiting clears the offer, so each round draws anew. The loop ends because the client adds
    // each recruit to its copy, which makes pets_size() grow.
    while (client.copy.pets_size() < data.row("t_role_level", 1)["f_pet_max"]) {
        const int offer = draw().modelids(0).modelid();
        const auto recruited = ask<Req3007GotPet, Res3004RandomPetList>("index: 0");
        ASSERT_EQ(recruited.petinfo().modelid(), offer);
        EXPECT_EQ(recruited.coin(), -data.row("t_pet", offer)["f_cost"]);
        EXPECT_TRUE(recruited.modelids().empty());
    }
    // Puts someone on offer again; otherwise the refusal would be for an empty offer and not for
    // the full roster.
    draw();
    expectRefusal<Req3007GotPet>(Prompt::tooManyGenerals, "index: 0");
}

using Bag = ServerTest;

TEST_F(Bag, EveryItemIsUsedAsItsTypeSays) {
    // Item types that are missing here cannot be used: they are answered with a prompt and must
    // stay in the bag.
    const std::map<int, int> answerByType{{2, code::resGiftUseResult},
                                          {8, code::resGiftUseResult},
                                          {3, code::resBoxUseResult},
                                          {10, code::resBoxUseResult},
                                          {11, code::resComposeUseResult}};
    arrange([&](PlayerEditor& player) {
        // Holding one of everything means that boxes find their keys, and 200 of what piles up is
        // meant to cover items that are used several at a time.
        for (const auto& item : data.rows("t_item_common")) player.addItem(item.key(), item["f_pileable"] ? 200 : 1);
    });
    for (const auto& item : data.rows("t_item_common")) {
        SCOPED_TRACE(item.text("f_name"));
        // Taken anew in each round, because using an earlier item may have changed the number of
        // this one.
        const auto held = client.item(item.key());
        const int answer = client.send<Req6003UseItem>("itemId: {} num: 1", held.itemid()).msgcode();
        const bool isUsable = answerByType.contains(item["f_type"]);
        EXPECT_EQ(answer, isUsable ? answerByType.at(item["f_type"]) : code::resPromptById);
        // A stack that is used up reads as an empty record with the number 0, so spending the last
        // piece also counts as fewer.
        EXPECT_EQ(client.item(item.key()).num() < held.num(), isUsable);
    }
}

TEST_F(Bag, RefusesWhatIsIncomplete) {
    int64_t box = 0, souls = 0;
    arrange([&](PlayerEditor& player) {
        box = player.addItem(lockedBox);
        // One piece short of what composing takes. The single piece added later joins this stack,
        // so the same item id then succeeds.
        souls = player.addItem(guanYuSoul, data.row("t_item_compose", guanYuSoul)["f_item_count"] - 1);
    });
    expectRefusal<Req6003UseItem>(Prompt::needsKey, "itemId: {} num: 1", box);
    expectRefusal<Req6003UseItem>(Prompt::tooFewItems, "itemId: {} num: 1", souls);
    expectRefusal<Req6003UseItem>(Prompt::badRequest, "itemId: {} num: -1", souls);
    arrange([](PlayerEditor& player) { player.addItem(guanYuSoul); });
    EXPECT_EQ((ask<Req6003UseItem, Res6016ComposeUseResult>("itemId: {} num: 1", souls).addpetinfos(0).modelid()),
              guanYu);
}

using School = ServerTest;

TEST_F(School, SellsSkillLevelsAndPointsByRoleLevel) {
    const auto& skill = data.row("t_skill", 29);
    arrangeRich(1);
    expectRefusal<Req7001SkillUpLevel>(Prompt::roleLevelTooLow, "skillId: 32");
    expectRefusal<Req7001SkillUpLevel>(Prompt::badRequest, "skillId: 1");
    // Read before the raise, since the answer to it already changes the client's copy.
    const int materials = client.item(skill["f_uplevel2_itemid"]).num();
    const auto raised = ask<Req7001SkillUpLevel, res7002SkillUpdate>("skillId: 29");
    EXPECT_EQ(std::tuple(raised.info().skilllevel(), raised.coin()), std::tuple(2, -skill["f_uplevel2_coin"]));
    EXPECT_EQ(client.item(skill["f_uplevel2_itemid"]).num(), materials - skill["f_uplevel2_itemcount"]);
    expectRefusal<Req7001SkillUpLevel>(Prompt::tooFewItems, "skillId: 29");

    const auto& purchase = data.row("t_role_mp", 1);
    const auto bought = ask<req7003AddMp, res7004AddMp>();
    // The points are the new total and the coins a change, which is why only the price has its
    // sign turned.
    EXPECT_EQ(std::tuple(bought.mp(), bought.coin()), std::tuple(purchase["f_max"], -purchase["f_consume_coin"]));
    expectRefusal<req7003AddMp>(Prompt::roleLevelTooLow);
}

}  // namespace
}  // namespace kestal::server::test
