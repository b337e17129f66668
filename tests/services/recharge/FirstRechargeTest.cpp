/*
 * Checks the first recharge panel with its three tabs: what each tier shows, the way to the store
 * and back, and the note that changes after a payment. Altered copies of the tiers are delivered
 * to see that nothing of one tab is left on another. The last test has the server refuse the
 * request and then tries again.
 */
#include "services/StoreTest.h"
#include "services/recharge/ChongzhiPanel.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int tabs[] = {45, 47, 48};
constexpr int firstRechargeNote = 11610;
constexpr int laterRechargeNote = 11;
constexpr int headings[] = {11614, 11620, 11622};
constexpr int header = 31;
constexpr int price = 30;
constexpr int toStore = 29;
constexpr int frames[] = {11514, 11515};
constexpr int pictures[] = {11518, 11520};
constexpr int count = 11508;
constexpr int stars = 11511;

constexpr int smallestPack = 2527;
constexpr int leaveStore = 2203;
}  // namespace tag

class FirstRecharge : public StoreTest {
protected:
    void openPanel() { openActivity("首充好礼"); }

    // A tip counts as present if pressing the frame changes any text on screen; the release
    // follows the comparison, since the tip belongs to the press.
    bool hasTip(int frame) {
        const auto before = texts();
        press(find(frame));
        const bool appeared = texts() != before;
        release();
        return appeared;
    }
};

TEST_F(FirstRecharge, TheTiersLeadToTheStoreAndTheNoteChangesOnceHeHasPaid) {
    logIn();
    openPanel();
    snapshot("shouchong");
    EXPECT_TRUE(shown(tag::firstRechargeNote));
    EXPECT_FALSE(shown(tag::laterRechargeNote));
    EXPECT_EQ(text(tag::price), "￥6");

    tap(tag::tabs[2]);
    EXPECT_EQ(text(tag::headings[0]), "武圣降临");
    EXPECT_EQ(picture(tag::header), "shouchong3.png");
    EXPECT_FALSE(find<CheckBox>(tag::tabs[0])->isSelected());
    // The selected tab takes no touch, so tapping it again cannot switch it off.
    EXPECT_FALSE(find(tag::tabs[2])->isTouchEnabled());

    tap(tag::toStore);
    tap(tag::smallestPack);
    completePayment();
    tap(tag::leaveStore);
    // The panel is opened again after the payment, as the note is checked on a newly opened one.
    openPanel();
    EXPECT_FALSE(shown(tag::firstRechargeNote));
    EXPECT_TRUE(shown(tag::laterRechargeNote));
    expectStateOfFreshLogin();
}

TEST_F(FirstRecharge, ATabShowsNeitherTheRowsNorTheTipsOfAnother) {
    logIn();
    openPanel();
    // A copy, so the client's own data stays as it is until the altered tiers are delivered.
    auto tiers = gameData().rechargeActivity;
    // Type 0 empties the first place of the entry, and the bow from the second must move up into
    // it. The pointer stays usable after another entry is added, because protobuf keeps the
    // messages of a repeated field in place as it grows.
    auto* bowInSecondPlace = tiers.mutable_activitylist1(0);
    bowInSecondPlace->set_rewardtype1(0);
    *tiers.add_activitylist1() = *bowInSecondPlace;
    tiers.clear_activitylist2();
    auto* coinsOnly = tiers.add_activitylist2();
    coinsOnly->set_rewardtype1(1);
    coinsOnly->set_rewardcount1(500);
    deliver(code::resRechargeActivityInfo, tiers);

    const auto* bow = SqliteHelper::getInstance()->getCommonItemWithIndex(bowInSecondPlace->rewardid2());
    EXPECT_EQ(picture(tag::pictures[0]), bow->f_ico + ".png");
    // Five stars fill the bar, so each step of quality is 20 percent; a quality of 3 gives 60.
    EXPECT_EQ(find<LoadingBar>(tag::stars)->percent(), bow->f_quality * 20);
    EXPECT_EQ(text(tag::count), "");
    EXPECT_TRUE(hasTip(tag::frames[0]));

    // This tier has one entry with coins alone. The second frame and the further headings, filled
    // by the tab before, must disappear, and coins have a count but no tip.
    tap(tag::tabs[1]);
    EXPECT_EQ(picture(tag::pictures[0]), "tubiao2.png");
    EXPECT_EQ(text(tag::count), "x500");
    EXPECT_FALSE(hasTip(tag::frames[0]));
    EXPECT_FALSE(shown(tag::frames[1]));
    EXPECT_FALSE(shown(tag::pictures[1]));
    EXPECT_FALSE(shown(tag::headings[1]));
    EXPECT_FALSE(shown(tag::headings[2]));
}

TEST_F(FirstRecharge, ARefusalLeavesTheHubInReach) {
    logIn();
    refuseNext(code::reqGetRechargeActivityInfo);
    openPanel();
    EXPECT_FALSE(current<ChongzhiPanel>());
    openPanel();
    // Exactly one panel: the refused attempt must leave nothing behind that blocks the second or
    // doubles it.
    EXPECT_EQ(all<ChongzhiPanel>().size(), 1u);
}

}  // namespace
}  // namespace kestal::test
