/*
 * Plays the tower from its hub button: floors are fought, offers, resets and extra failures are
 * bought, and a month card climbs back to the best floor. Each test reads prices and totals from
 * the labels before a tap and compares them with the labels, the role's coins and ingots, or the
 * requests sent after it. The last tests deliver answers by hand, with rows that the static data
 * lacks, to see that the screen stays usable.
 */
#include "battle/ModeTest.h"
#include "battle/tower/PaTaScene.h"
#include "services/recharge/ChongZhiScene.h"

namespace kestal::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

namespace tag {
constexpr int back = 1276;
constexpr int ingots = 1278;
constexpr int plaque = 808;
constexpr int floor = 817;
constexpr int fight = 828;
constexpr int reset = 829;
constexpr int autoFight = 830;
constexpr int stars = 835;
// The three arrays run in parallel: offer i has its price in `offerPrices[i]` and its description
// in `offerTexts[i]`.
constexpr int offers[] = {850, 852, 853};
constexpr int offerPrices[] = {854, 856, 857};
constexpr int offerTexts[] = {858, 859, 860};
constexpr int rewardCoins = 866;
constexpr int items[] = {869, 871};
constexpr int itemCounts[] = {920, 922};
constexpr int failuresLeft = 875;
constexpr int buffs = 1126;
constexpr int buffText = 838;
constexpr int buyFailure = 1429;

constexpr int resetPrice = 1352;
constexpr int confirmReset = 1358;
constexpr int failurePrice = 1421;
constexpr int confirmFailure = 1424;
constexpr int bestFloor = 1383;
constexpr int confirmClimb = 1385;
constexpr int confirmBuff = 1590;
constexpr int recharge = 1695;
constexpr int closeAlert = 1697;

constexpr int starsWon = 933;
constexpr int coinsWon = 907;
constexpr int itemRows = 888;
constexpr int itemCells[] = {927, 1051, 1056, 1061, 1071};
// Each count belongs to the cell at the same index in `itemCells`; the tags follow no even step,
// so they are listed.
constexpr int itemCellCounts[] = {930, 1054, 1059, 1064, 1074};
constexpr int closeRewards = 1340;
}  // namespace tag

class Tower : public ModeTest {
protected:
    /// Watches for two seconds.
    bool plaqueDrops() {
        const float rest = find(tag::plaque)->position().y;
        bool moved = false;
        // Time moves on by one frame at a time, and `|=` keeps a movement seen in any of them,
        // since the plaque may be back at rest by the end. The loop runs its full two seconds
        // either way, so a check that expects no drop has watched just as long.
        for (const double end = now() + 2; now() < end; frame()) moved |= find(tag::plaque)->position().y != rest;
        return moved;
    }
    void expectRefusal(int button, int textId) {
        tap(button);
        // A refusal is made on the spot: no dialog opens and the reason appears as a toast.
        EXPECT_FALSE(current<PopUpPanel>());
        EXPECT_THAT(toasts(), Contains(constantText(textId)));
    }
};

TEST_F(Tower, FloorsAreWonAndLostAndOnlyAVictoryIsCelebratedOnce) {
    enter(hub::tower, fieldVeterans);
    EXPECT_FALSE(shown(tag::items[1]));
    // The reward is read before the fight, because after a victory the label belongs to the next
    // floor.
    const int coins = gameData().getRoleInfo()->coin() + number(tag::rewardCoins);
    tap(tag::fight);
    EXPECT_THAT(texts(), Contains("通天塔1层"));
    tap(startButton);
    ASSERT_TRUE(fightToTheEnd());
    leaveResult(true);
    EXPECT_EQ(number(tag::floor), 2);
    EXPECT_EQ(number(tag::stars), 3);
    EXPECT_EQ(gameData().getRoleInfo()->coin(), coins);
    EXPECT_TRUE(plaqueDrops());
    // Buying a failure updates the screen without a fight, and this must not set off the
    // celebration again.
    tap(tag::buyFailure);
    tap(tag::confirmFailure);
    EXPECT_FALSE(plaqueDrops());

    const int failures = number(tag::failuresLeft);
    tap(tag::fight);
    fightAndReturn(false);
    EXPECT_EQ(number(tag::floor), 2);
    // A defeat costs one failure and leaves the floor as it was.
    EXPECT_EQ(number(tag::failuresLeft), failures - 1);
    EXPECT_FALSE(plaqueDrops());

    tap(tag::fight);
    // One second past the limit for three stars earns two, which are added to the three of the
    // first floor.
    fightAndReturn(true, SqliteHelper::getInstance()->getTowerValueWithIndex(2)->f_star_time_3 + 1);
    EXPECT_EQ(number(tag::stars), 3 + 2);
    expectStateOfFreshLogin();
}

TEST_F(Tower, AVictoryElsewhereIsNotCelebratedAfterAPreviewThatWasLeft) {
    enter(hub::tower);
    // The flag is set as a victory in another mode would leave it. Opening the preview marks a
    // fight in the tower, but none takes place, so the screen must not take the old flag for a
    // victory of its own.
    gameData().fightWin = true;
    tap(tag::fight);
    tap(leavePreview);
    EXPECT_FALSE(plaqueDrops());
}

TEST_F(Tower, BuffsAreBoughtWithStarsAndResetsClearThem) {
    enter(hub::tower, [](auto& player) {
        fieldVeterans(player);
        player.climbTowerTo(5);
        player.addIngots(500);
    });
    // The last offer is bought before the first, so an offer that moved into a freed cell would be
    // noticed, and the middle one must still be there at the end.
    for (const int offer : {2, 0}) {
        const int rest = number(tag::stars) - number(tag::offerPrices[offer]);
        tap(tag::offers[offer]);
        if (offer == 2) snapshot("buff_buy_1");
        tap(tag::confirmBuff);
        EXPECT_EQ(number(tag::stars), rest);
        EXPECT_FALSE(shown(tag::offers[offer]));
        // A new buff is appended, so the last row has to match the offer just bought. The offer's
        // text can still be read although its button is hidden.
        EXPECT_EQ(text(tag::buffText, row(tag::buffs, rowCount(tag::buffs) - 1)), text(tag::offerTexts[offer]));
    }
    EXPECT_EQ(rowCount(tag::buffs), 2);
    EXPECT_TRUE(shown(tag::offers[1]));
    snapshot("huodong");

    // The first reset is free, the next two cost 50 and 100, and a fourth is refused below. The
    // 500 ingots added cover all of them, so the refusal is due to the number of resets and not to
    // the price.
    for (const int price : {0, 50, 100}) {
        const int rest = ingots() - price;
        tap(tag::reset);
        if (price == 50) snapshot("reset");
        EXPECT_EQ(number(tag::resetPrice), price);
        tap(tag::confirmReset);
        EXPECT_EQ(number(tag::ingots), rest);
    }
    EXPECT_EQ(number(tag::floor), 1);
    EXPECT_EQ(rowCount(tag::buffs), 0);
    snapshot("huodong", "start");
    expectRefusal(tag::reset, constant::towerNoResetsText);
    // This player was given no month card, which automatic climbing requires.
    expectRefusal(tag::autoFight, constant::towerNeedsMonthCardText);
    expectStateOfFreshLogin();
}

TEST_F(Tower, FailuresAreBoughtAtRisingPricesUpToTheLimit) {
    enter(hub::tower, [](auto& player) { player.addIngots(500); });
    // Each purchase costs 10 more than the last, 150 in all. The 500 ingots added are enough for a
    // sixth, so it is the limit that refuses it.
    for (const int price : {10, 20, 30, 40, 50}) {
        const int rest = ingots() - price, failures = number(tag::failuresLeft);
        tap(tag::buyFailure);
        if (price == 10) snapshot("time_buying");
        EXPECT_EQ(number(tag::failurePrice), price);
        tap(tag::confirmFailure);
        EXPECT_EQ(ingots(), rest);
        EXPECT_EQ(number(tag::failuresLeft), failures + 1);
    }
    expectRefusal(tag::buyFailure, constant::towerNoFailurePurchasesText);
    expectStateOfFreshLogin();
}

TEST_F(Tower, WithoutIngotsOnlyTheFreeResetIsSentAndTheStoreIsOffered) {
    enter(hub::tower, [](auto& player) { player.addIngots(-100000); });
    // The first round is free and is sent. The second has a price, so confirming it sends nothing
    // and brings up the hint to recharge.
    for (int i = 0; i < 2; ++i) {
        tap(tag::reset);
        tap(tag::confirmReset);
    }
    EXPECT_EQ(sentCount(code::reqResetTower), 1);
    snapshot("recharge_hint");
    tap(tag::closeAlert);

    tap(tag::buyFailure);
    tap(tag::confirmFailure);
    // A failure costs ingots from the first one on, so no request for it may go out at all.
    EXPECT_EQ(sentCount(code::reqBuyFaildCount), 0);
    tap(tag::recharge);
    EXPECT_TRUE(current<ChongZhiScene>());
}

TEST_F(Tower, AMonthCardClimbsBackToTheBestFloor) {
    enter(hub::tower, [](auto& player) {
        player.setLevel(12);
        player.climbTowerTo(21);
        player.giveMonthCard();
    });
    // On the best floor there is nothing to climb back to. Only after the reset does the button
    // open its dialog.
    expectRefusal(tag::autoFight, constant::towerAtBestFloorText);
    wait(5);
    tap(tag::reset);
    tap(tag::confirmReset);
    tap(tag::autoFight);
    snapshot("auto");
    EXPECT_EQ(number(tag::bestFloor), 21);

    const int coins = gameData().getRoleInfo()->coin();
    tap(tag::confirmClimb);
    snapshot("reward_auto");
    // Floors 1 to 20 are climbed at three stars each, which ends on floor 21.
    EXPECT_EQ(number(tag::starsWon), 3 * 20);
    EXPECT_EQ(number(tag::coinsWon), gameData().getRoleInfo()->coin() - coins);
    // The climb may raise the role's level, but the Java side must hear of it once and not once
    // for each floor.
    EXPECT_EQ(std::ranges::count(javaCalls, "roleUpLevel", &JavaCall::method), 1);
    tap(tag::closeRewards);
    EXPECT_EQ(number(tag::floor), 21);
    expectStateOfFreshLogin();
}

TEST_F(Tower, AClimbsItemsFillRowsOfFiveEachWithItsCountAndAMissingRoleChangesNothing) {
    enter(hub::tower);
    Res16006AutoFightReward climb;
    climb.mutable_towerinfo()->set_changeingot(-50);
    // The eight items carry the counts 0 to 7. The unknown 987654 carries 3, so its absence shows
    // as a gap between "x2" and "x4".
    for (int count = 0; const int model : {1, 2, 101, 987654, 102, 103, 122, 451}) {
        auto* item = climb.mutable_reward()->add_additems();
        item->set_itemmodeid(model);
        item->set_num(count++);
    }
    deliver(code::resAutoFightReward, climb);
    std::vector<int> filled;
    std::vector<std::string> counts;
    for (const auto& items : find<ListView>(tag::itemRows)->rows()) {
        filled.push_back(std::ranges::count_if(tag::itemCells, [&](int cell) { return shown(cell, items); }));
        // Labels are gathered row by row and in cell order, so the list below also proves that the
        // items keep the order of the answer.
        for (const int count : tag::itemCellCounts) {
            if (shown(count, items)) counts.push_back(text(count, items));
        }
    }
    EXPECT_THAT(filled, ElementsAre(5, 2));
    // None is a count too; the unknown item, of three, is left out.
    EXPECT_THAT(counts, ElementsAre("x0", "x1", "x2", "x4", "x5", "x6", "x7"));
    expectStateOfFreshLogin();
}

TEST_F(Tower, EachRewardItemOfAFloorKeepsItsCellAndShowsItsCountAsItStands) {
    enter(hub::tower);
    // The first reward has no item and the second has a count of 0: the second must stay in its
    // own cell and show the zero. The floor is delivered again afterwards so that the screen reads
    // the edited row.
    editStaticData(
        "UPDATE t_tower SET f_reward_item_id_1 = 0, f_reward_item_id_2 = 101, f_reward_item_count_2 = 0 "
        "WHERE f_id = 1");
    Res16002TowerInfo info;
    info.set_level(1);
    deliver(code::resTowerInfo, info);
    EXPECT_FALSE(shown(tag::items[0]));
    ASSERT_TRUE(shown(tag::items[1]));
    EXPECT_EQ(text(tag::itemCounts[1]), "x0");
}

TEST_F(Tower, RefusalsAndUnknownRowsStartNothingAndLeaveTheWayOut) {
    enter(hub::tower);
    // An answer without a result counts as a refusal.
    script(code::reqCheckTowerFightStart, code::resCheckTowerFightStart, Res16008CheckFightStart());
    tap(tag::fight);

    Res16002TowerInfo info;
    info.set_level(9999);
    info.set_buttoncanuse1(1);
    // Of the three buffs only 7 has a row. The others are skipped, so one row remains in the list.
    for (const int buff : {-1, 7, 9999}) info.add_buffidlist(buff);
    deliver(code::resTowerInfo, info);
    ASSERT_EQ(rowCount(tag::buffs), 1);
    EXPECT_EQ(text(tag::buffText), "生命+5%");
    // The answer says that the first offer can be used, but floor 9999 has no row to describe it,
    // so it stays hidden like the reward.
    EXPECT_FALSE(shown(tag::offers[0]) || shown(tag::items[0]));
    EXPECT_EQ(text(tag::rewardCoins), "");
    tap(tag::fight);
    EXPECT_EQ(gameData().fightType, FightTypeNone);

    info.set_isfull(1);
    deliver(code::resTowerInfo, info);
    expectRefusal(tag::fight, constant::towerTopReachedText);
    // The two requests are those of the refused tap and of the tap on the unknown floor. At the
    // top of the tower the refusal is made without asking the server.
    EXPECT_EQ(sentCount(code::reqCheckTowerFightStart), 2);
    tap(tag::back);
    EXPECT_FALSE(current<PaTaScene>());
}

}  // namespace
}  // namespace kestal::test
