#include "services/activities/SignInPanel.h"
#include "support/GameTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int dayList = 362;
constexpr int day = 349;
constexpr int claim = 359;
constexpr int claimedMark = 365;
constexpr int close = 364;
}  // namespace tag

using SignIn = GameTest;

TEST_F(SignIn, OnlyTheDueDayCanBeClaimedAndADayWithoutARowIsEmpty) {
    logIn();
    Res12006SignRewardInfo days;
    for (const auto& [day, state] : {std::pair(1, 1), {2, 0}, {3, 2}, {4, 2}, {9999, 2}}) {
        auto* info = days.add_activityinfos();
        info->set_activityid(day);
        info->set_state(state);
    }
    script(code::reqGetSignRewardInfo, code::resSignRewardInfo, days);
    open(SignInPanel::create());
    snapshot("signin");

    EXPECT_TRUE(shown(tag::claimedMark, row(tag::dayList, 0)));
    EXPECT_FALSE(shown(tag::claim, row(tag::dayList, 0)));
    EXPECT_FALSE(shown(tag::claim, row(tag::dayList, 2)));
    EXPECT_EQ(text(tag::day, row(tag::dayList, 2)), "第3天");
    EXPECT_THAT(texts(row(tag::dayList, 4)), testing::ElementsAre("第9999天"));

    refuseNext(code::reqRewardSignReward);
    tap(tag::claim, row(tag::dayList, 1));
    EXPECT_FALSE(find(tag::claim)->isEnabled());

    tap(tag::close);
    EXPECT_FALSE(current<SignInPanel>());
}

}  // namespace
}  // namespace kestal::test
