/*
 * Covers the two faces of the login rewards: a list of seven days for the publisher's edition and
 * a grid of thirty cells for the regional one. Each is claimed on one day, closed, and reopened a
 * day later through comeBackTomorrow(). Answers built by allClaimed() then replace the server's,
 * to check lists whose length or current day does not fit the panel.
 */
#include "services/StoreTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace week {
constexpr int dayList = 20349;
constexpr int claim = 20347;
constexpr int claimedMark = 20366;
constexpr int lastPicture = 20344;
constexpr int close = 20325;
}  // namespace week

namespace month {
constexpr int selectedDay = 382;
constexpr int claim = 381;
constexpr int claimedMark = 384;
constexpr int pictures[] = {372, 377, 380};
constexpr int cellBox = 388;
constexpr int cellMark = 391;
constexpr int close = 385;
}  // namespace month

class LoginRewards : public StoreTest {
protected:
    Widget* day(int number) const { return row(week::dayList, number - 1); }
    // Cells have no list tag to go by, so they are counted from 1 among the row widgets of the
    // open panel; at() throws if there are too few.
    RowWidget* cell(int number) const { return all<RowWidget>(current<PopUpPanel>()).at(number - 1); }

    // Closes the panel before moving the clock and then opens it anew, so what is checked next is
    // a panel built on the new day.
    void comeBackTomorrow(int closeButton) {
        tap(closeButton);
        skipServerTime(86400);
        tap(hub::loginRewards);
    }

    // State 1 stands for a claimed day. The current day is passed separately and may lie beyond
    // the list, as in allClaimed(5, 6).
    static Res12002LoginRewardInfo allClaimed(int days, int today) {
        Res12002LoginRewardInfo info;
        info.set_todayid(today);
        for (int i = 0; i < days; ++i) info.add_activityinfos()->set_state(1);
        return info;
    }
};

TEST_F(LoginRewards, ThePublishersListPaysDayByDayAndAnnouncesAGeneral) {
    logIn();
    tap(hub::loginRewards);
    EXPECT_EQ(rowCount(week::dayList), 7u);
    tap(week::claim, day(1));
    EXPECT_TRUE(shown(week::claimedMark, day(1)));
    EXPECT_FALSE(isEnabled(week::claim, day(1)));
    EXPECT_FALSE(isEnabled(week::claim, day(2)));

    comeBackTomorrow(week::close);
    snapshot("login7");
    EXPECT_EQ(picture(week::lastPicture, day(2)), "face_sunshangxiang.png");
    tap(week::claim, day(2));
    EXPECT_THAT(toasts(), testing::ElementsAre("您获得了武将 孙尚香"));
    expectStateOfFreshLogin();

    // Thirty entries reach a panel of seven rows; the surplus must do no harm and the seven stay
    // unclaimable.
    deliver(code::resLoginRewardInfo, allClaimed(30, 1));
    for (int number = 1; number <= 7; ++number) EXPECT_FALSE(isEnabled(week::claim, day(number))) << number;
}

TEST_F(LoginRewards, TheRegionalGridSelectsTodayAndThenKeepsThePlayersChoice) {
    logInTo(true);
    tap(hub::loginRewards);
    EXPECT_EQ(cell(30)->position(), Vec2(492, 2));
    tap(month::claim);
    EXPECT_TRUE(shown(month::claimedMark) && shown(month::cellMark, cell(1)));
    EXPECT_FALSE(isEnabled(month::claim));
    snapshot("signin30", "claimed");

    comeBackTomorrow(month::close);
    snapshot("signin30");
    EXPECT_EQ(text(month::selectedDay), "第2天");
    // The selected cell takes no touch, so a second tap cannot deselect it and leave the grid
    // without a choice.
    EXPECT_FALSE(find(month::cellBox, cell(2))->isTouchEnabled());

    // Day 8 is still to come: its gifts can be looked at, but not claimed.
    tap(month::cellBox, cell(8));
    EXPECT_FALSE(find<CheckBox>(month::cellBox, cell(2))->isSelected());
    EXPECT_FALSE(isEnabled(month::claim));
    EXPECT_EQ(picture(month::pictures[1]), "tubiao2.png");
    EXPECT_FALSE(shown(month::pictures[2]));

    tap(month::cellBox, cell(2));
    tap(month::claim);
    EXPECT_TRUE(shown(month::cellMark, cell(2)));
    expectStateOfFreshLogin();

    // The new answer names day 6 as today and lists five days, yet the player's choice of day 2
    // has to survive it.
    deliver(code::resLoginRewardInfo, allClaimed(5, 6));
    EXPECT_EQ(text(month::selectedDay), "第2天");

    // Behind the day's gifts while it is claimable, in front of them once claimed, and left in place otherwise.
    Widget* mark = find(month::claimedMark);
    // The order matters: state 0 moves the mark from 2 to -1, state 2 must then find it still at
    // -1, and state 1 brings it back to 2.
    for (const auto& [state, zOrder] : {std::pair(0, -1), {2, -1}, {1, 2}}) {
        auto info = allClaimed(30, 2);
        // Index 1 is day 2, the day selected at this point.
        info.mutable_activityinfos(1)->set_state(state);
        deliver(code::resLoginRewardInfo, info);
        EXPECT_EQ(mark->isVisible(), state == 1) << state;
        EXPECT_EQ(mark->zOrder(), zOrder) << state;
    }
}

TEST_F(LoginRewards, TheGridOffersNothingBeforeItsAnswerAndBearsOneThatIsTooLong) {
    logInTo(true);
    refuseNext(code::reqGetLoginRewardInfo);
    tap(hub::loginRewards);
    EXPECT_FALSE(isEnabled(month::claim));
    // Today is day 40 of 40, but the grid ends at 30, so the selection is held at the last cell.
    deliver(code::resLoginRewardInfo, allClaimed(40, 40));
    EXPECT_EQ(text(month::selectedDay), "第30天");
}

}  // namespace
}  // namespace kestal::test
