/*
 * Plays the achievements panel from log-in to claim, with the player's level, stages and generals
 * arranged beforehand. The tests open the panel from the hub, tap claims and tabs, and compare the
 * rows, dots, balance and sent requests. Rows are looked up by index again after every step,
 * because a claim puts the next goal of the series in the same row.
 */
#include "services/StoreTest.h"
#include "services/achievements/AchievePanel.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int growthTab = 10188;
constexpr int dailyTab = 10186;
constexpr int conquestTab = 10189;
constexpr int dailyDot = 11493;
constexpr int growthDot = 11496;
constexpr int conquestDot = 11497;
constexpr int list = 503;
constexpr int nothingLeft = 504;
constexpr int close = 505;
constexpr int description = 497;
constexpr int progress = 498;
constexpr int bar = 499;
constexpr int claim = 490;
constexpr int pictures[] = {481, 486, 489, 17201};
}  // namespace tag

class Achievements : public StoreTest {
protected:
    Widget* goal(int index) const { return row(tag::list, index); }
    std::vector<std::string> descriptions() const {
        std::vector<std::string> shownNow;
        for (std::size_t i = 0; i < rowCount(tag::list); ++i) shownNow.push_back(text(tag::description, goal(i)));
        return shownNow;
    }
};

TEST_F(Achievements, ClaimsInTwoCategoriesLeaveEachWithItsOwnList) {
    logIn([](auto& player) {
        player.setLevel(3);
        player.clearChapter(1, 1);
    });
    const int ingotsBefore = ingots();
    tap(hub::achievements);
    snapshot("achieve");
    EXPECT_TRUE(shown(tag::growthDot) && shown(tag::conquestDot) && !shown(tag::dailyDot));
    // The text shows progress beyond the goal as it is, 3 of 2, while the bar stops at 100. After
    // the claim the next goal is level 5, and 3 of 5 fills 60 percent.
    EXPECT_EQ(text(tag::progress, goal(0)), "3/2");
    EXPECT_EQ(find<LoadingBar>(tag::bar, goal(0))->percent(), 100);
    EXPECT_EQ(picture(tag::pictures[1], goal(0)), "tubiao2.png");
    EXPECT_EQ(picture(tag::pictures[2], goal(0)), "tubiao3.png");
    EXPECT_FALSE(shown(tag::pictures[3], goal(0)));

    tap(tag::claim, goal(0));
    EXPECT_EQ(text(hub::ingots), std::to_string(ingotsBefore + 40));
    EXPECT_EQ(text(tag::progress, goal(0)), "3/5");
    EXPECT_EQ(find<LoadingBar>(tag::bar, goal(0))->percent(), 60);
    EXPECT_FALSE(isEnabled(tag::claim, goal(0)));
    EXPECT_FALSE(shown(tag::growthDot));
    // Kept for the end of the test: after claims under another tab, this tab must show the same
    // texts again.
    const auto growth = texts(find(tag::list));

    tap(tag::conquestTab);
    EXPECT_EQ(text(tag::description, goal(0)), "通关5个普通关卡");
    tap(tag::claim, goal(0));
    EXPECT_EQ(text(tag::description, goal(0)), "通关10个普通关卡");
    tap(tag::claim, goal(0));
    tap(tag::dailyTab);
    EXPECT_THAT(text(tag::description, goal(0)), testing::StartsWith("今日"));
    tap(tag::growthTab);
    EXPECT_EQ(texts(find(tag::list)), growth);

    // The hub's dot stays lit while the panel is open, even with the claims made, and goes out
    // once the panel is closed.
    EXPECT_TRUE(shown(hub::achievementsDot));
    tap(tag::close);
    EXPECT_FALSE(shown(hub::achievementsDot));
    expectStateOfFreshLogin();
}

// A second claim soon after the first lands on the row that the player saw there.
TEST_F(Achievements, AClaimedRowGivesWayToTheNextOfItsSeriesAndTheOthersStayInPlace) {
    constexpr int guanYu = 1001;
    constexpr int fiveGenerals = 1201;
    logIn([](auto& player) {
        player.setLevel(3);
        for (int i = 0; i < 2; ++i) player.addGeneral({.model = guanYu});
    });
    tap(hub::achievements);
    auto expected = descriptions();
    ASSERT_TRUE(isEnabled(tag::claim, goal(0)) && isEnabled(tag::claim, goal(1)));

    tap(tag::claim, goal(0));
    wait(1.4f);
    // Only the first row may differ. If the claimed row moved to the end instead, the second tap
    // would hit another goal than the player aimed at.
    expected[0] = "主公达到5级";
    EXPECT_EQ(descriptions(), expected);
    EXPECT_FALSE(isEnabled(tag::claim, goal(0)));
    tap(tag::claim, goal(1));
    // The request's id proves which goal the tap reached, and the count shows that each tap sent
    // exactly one request.
    EXPECT_EQ(lastSent<Req11003RewardAchieve>(code::reqRewardAchieve).achieveid(), fiveGenerals);
    EXPECT_EQ(sentCount(code::reqRewardAchieve), 2);
}

TEST_F(Achievements, ARefusedClaimIsNotRepeatedAndASecondAnswerReplacesThePanel) {
    logIn([](auto& player) { player.setLevel(2); });
    tap(hub::achievements);
    refuseNext(code::reqRewardAchieve);
    tap(tag::claim, goal(0));
    // The button stays disabled after the refusal, so the same claim cannot be sent again from
    // this panel.
    EXPECT_FALSE(isEnabled(tag::claim, goal(0)));

    Res11002AchieveInfo unknown;
    // No achievement has this id, so the row is passed over and the list counts as empty. The
    // answer arrives while a panel is open, and it must replace that panel, not put a second one
    // on top.
    unknown.add_achieveinfos2()->set_achieveid(-7);
    deliver(code::resAchieveInfo, unknown);
    EXPECT_EQ(all<AchievePanel>().size(), 1u);
    EXPECT_TRUE(shown(tag::nothingLeft));
}

}  // namespace
}  // namespace kestal::test
