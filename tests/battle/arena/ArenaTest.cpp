/*
 * Plays the arena from its main screen: duels, buying further fights, the timed gift, the top list
 * and the rules. Most tests enter through ModeTest, note what a label shows, act, and compare the
 * label with the noted value, so the reading has to come before the tap that changes it. Where the
 * usual server would not give the wanted answer, a reply is scripted before the request or
 * delivered unasked.
 */
#include "battle/ModeTest.h"
#include "battle/arena/ArankPanel.h"
#include "battle/arena/ArenaPanels.h"
#include "battle/arena/ArenaScene.h"
#include "core/hub/MainScene.h"

namespace kestal::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

namespace tag {
constexpr int fightsLeft = 6;
constexpr int buyFights = 7;
constexpr int rank = 8;
constexpr int back = 9;
constexpr int gift = 103;
constexpr int rules = 106;
constexpr int topList = 108;
constexpr int giftTime = 206;
constexpr int ingots = 208;
// Each rival's row takes up nine tags. Row 7 has its rank at 13 + 63 = 76, its challenge button at
// 80 and its name at 83.
constexpr int rivalRank(int row) { return 13 + 9 * row; }
constexpr int challenge(int row) { return 17 + 9 * row; }
constexpr int rivalName(int row) { return 20 + 9 * row; }

constexpr int buy = 2006;
constexpr int buysLeft = 2248;
constexpr int price = 2253;
constexpr int claim = 1928;
constexpr int closeGift = 1940;
constexpr int coinCount = 1922;
constexpr int ingotCount = 1936;
constexpr int itemPicture = 1937;
constexpr int itemCount = 1939;
constexpr int bestTier = 1960;
constexpr int lastTier = 1969;
constexpr int closeRules = 1944;
constexpr int leaders = 1976;
constexpr int leaderName = 1984;
constexpr int followerRank = 1989;
constexpr int closeLeaders = 1974;
}  // namespace tag

class Arena : public ModeTest {
protected:
    // The button itself tells whether the gift can be claimed: it is enabled only then.
    bool isGiftDue() { return find(tag::gift)->isEnabled(); }
};

TEST_F(Arena, ARivalCastsInTheDuelAndIsBeatenForHisRank) {
    enter(hub::arena, fieldVeterans);
    snapshot("arena");
    const int fights = number(tag::fightsLeft);
    // Noted before the duel, because winning it changes the ranks on this screen.
    const auto name = text(tag::rivalName(7)), rank = text(tag::rivalRank(7));
    tap(tag::challenge(7));
    EXPECT_THAT(texts(), Contains(name));
    EXPECT_EQ(gameData().mapName, "arena");

    // Taken before the start, so that a lower value at the end proves that the rival has cast
    // something.
    const int skillPoints = gameData().enemyMp;
    tap(startButton);
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_LT(gameData().enemyMp, skillPoints);
    leaveResult(true);
    // The winner takes over the rival's rank. The rows write it with "No." in front, the player's
    // own label holds the bare number.
    EXPECT_EQ("No." + text(tag::rank), rank);
    EXPECT_EQ(number(tag::fightsLeft), fights - 1);

    tap(tag::back);
    EXPECT_TRUE(current<MainScene>());
    expectStateOfFreshLogin();
}

TEST_F(Arena, DefeatsUseUpTheFightsAndMoreAreBoughtUpToTheLimit) {
    enter(hub::arena, [](auto& player) { player.addIngots(500); });
    const int rank = number(tag::rank);
    tap(tag::challenge(0));
    tap(leavePreview);
    // The count also picks the row, so each defeat is against another rival, and the loop ends
    // with row 1.
    for (int left = number(tag::fightsLeft); left > 0; --left) {
        tap(tag::challenge(left));
        fightAndReturn(false);
    }
    EXPECT_EQ(number(tag::rank), rank);
    EXPECT_EQ(number(tag::fightsLeft), 0);
    // With no fights left the challenge brings one toast and does not leave the arena.
    tap(tag::challenge(0));
    EXPECT_TRUE(current<ArenaScene>());
    EXPECT_EQ(toasts().size(), 1);
    // The final check wants exactly one toast, so this one has to be gone by then.
    wait(5);

    // The number of requests for the arena's data is noted as well: neither the purchases nor the
    // refused one at the end may ask for it again.
    const int limit = constantValue(constant::arenaPurchasesPerDay), asked = sentCount(code::reqGetArenaInfo);
    for (int bought = 0; bought < limit; ++bought) {
        tap(tag::buyFights);
        if (bought == 0) snapshot("acishu");
        EXPECT_EQ(number(tag::buysLeft), limit - bought);
        // The price is read afresh in each round, before buying, so the check holds even if it
        // rises from one purchase to the next.
        const int rest = ingots() - number(tag::price);
        tap(tag::buy);
        // The purchases start from 0 fights and add one each, so after the first the label shows
        // 1.
        EXPECT_EQ(number(tag::fightsLeft), bought + 1);
        EXPECT_EQ(number(tag::ingots), rest);
    }
    // Once the limit is reached, the button gives only the toast and the panel stays closed.
    tap(tag::buyFights);
    EXPECT_FALSE(current<ArenaBuyCountPanel>());
    EXPECT_THAT(toasts(), ElementsAre("您今日的购买次数已经用完！"));
    EXPECT_EQ(sentCount(code::reqGetArenaInfo), asked);
    expectStateOfFreshLogin();
}

TEST_F(Arena, TheGiftIsClaimedAndThenWaitedFor) {
    enter(hub::arena);
    EXPECT_EQ(text(tag::giftTime), "00:00:00");
    const int before = ingots();
    tap(tag::gift);
    snapshot("award");
    const auto promised = text(tag::ingotCount);
    tap(tag::claim);
    // The panel writes the amount with an x in front, so the gain is put into the same form.
    EXPECT_EQ("x" + std::to_string(number(tag::ingots) - before), promised);
    EXPECT_FALSE(isGiftDue());
    expectStateOfFreshLogin();

    Res10002GetArenaInfo info;
    info.set_gifttime(3725);
    deliver(code::resGetArenaInfo, info);
    // 3725 seconds are 1:2:5, so the first tick has to show 1:2:4, a little over a second being
    // allowed for it.
    EXPECT_TRUE(waitUntil([&] { return text(tag::giftTime) == "1:2:4"; }, 1.1f));
    info.set_gifttime(3);
    deliver(code::resGetArenaInfo, info);
    // Two of the three seconds have passed here, so the gift is still closed; the next 1.1 seconds
    // take it past the end.
    wait(2);
    EXPECT_FALSE(isGiftDue());
    wait(1.1f);
    EXPECT_TRUE(isGiftDue());
    EXPECT_EQ(text(tag::giftTime), "00:00:00");
}

TEST_F(Arena, TheTopListAndTheRulesAreRead) {
    enter(hub::arena);
    tap(tag::topList);
    snapshot("arank");
    ASSERT_EQ(rowCount(tag::leaders), 10);
    EXPECT_TRUE(shown(tag::leaderName, row(tag::leaders, 0)));
    // The first row is laid out differently and has a name instead of this label, so the count
    // starts at place 2, which is row 1.
    for (int place = 2; place <= 10; ++place) EXPECT_EQ(number(tag::followerRank, row(tag::leaders, place - 1)), place);
    tap(tag::closeLeaders);
    EXPECT_FALSE(current<ArankPanel>());

    tap(tag::rules);
    snapshot("shuoming");
    EXPECT_EQ(text(tag::bestTier), "金币*30000,元宝*300,锦囊*10");
    EXPECT_EQ(text(tag::lastTier), "金币*3000,元宝*20,锦囊*1");
    EXPECT_EQ(ShuomingPanel::getRewardStr(0), "");
    tap(tag::closeRules);
    EXPECT_FALSE(current<ShuomingPanel>());
}

TEST_F(Arena, ShortAndOddAnswersShowWhatTheyHaveAndStartNothing) {
    enter(hub::arena);
    // An empty answer has no result set, so the challenge is not granted and the arena stays open.
    script(code::reqGetFightStatus, code::resGetFightStatus, Res10006GetFightStatus());
    tap(tag::challenge(9));

    Res10002GetArenaInfo info;
    // Only one rival is sent, so the first row is shown and the next one has to be hidden.
    info.add_arenainfos()->set_roleid(-1);
    info.set_coin(1);
    info.set_ingot(30);
    info.set_itemid(987654);
    info.set_itemcount(2);
    deliver(code::resGetArenaInfo, info);
    EXPECT_TRUE(shown(tag::challenge(0)));
    EXPECT_FALSE(shown(tag::challenge(1)));
    tap(tag::gift);
    EXPECT_EQ(text(tag::coinCount), "");
    EXPECT_EQ(text(tag::ingotCount), "x30");
    // The item's id is one that the client is not expected to know, so both picture and count stay
    // hidden although a count of 2 was sent.
    EXPECT_FALSE(shown(tag::itemPicture) || shown(tag::itemCount));
    tap(tag::closeGift);

    Res10006GetFightStatus lateGrant;
    // This grant arrives when the challenge has already been answered. It must not open a battle
    // or set a fight type.
    lateGrant.set_result(1);
    deliver(code::resGetFightStatus, lateGrant);
    EXPECT_TRUE(current<ArenaScene>());
    EXPECT_EQ(gameData().fightType, FightTypeNone);
}

}  // namespace
}  // namespace kestal::test
