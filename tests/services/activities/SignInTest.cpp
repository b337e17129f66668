/*
 * Claims sign-in gifts on two consecutive days and checks which rows are claimed, open or not yet
 * due. A second test covers a refused claim and a day the client's tables do not know. Rows share
 * their tags, so checks on one day pass the row from day().
 */
#include "services/StoreTest.h"
#include "services/activities/SignInPanel.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int dayList = 362;
constexpr int day = 349;
constexpr int claim = 359;
constexpr int claimedMark = 365;
constexpr int notYetDue = 366;
constexpr int close = 364;
}  // namespace tag

class SignIn : public StoreTest {
protected:
    Widget* day(int number) const { return row(tag::dayList, number - 1); }
};

TEST_F(SignIn, EachDayOneMoreGiftCanBeClaimed) {
    logIn();
    const int coinsBefore = coins(), ingotsBefore = ingots();
    tap(hub::signIn);
    tap(tag::claim, day(1));
    EXPECT_TRUE(shown(tag::claimedMark, day(1)));
    EXPECT_FALSE(shown(tag::claim));
    tap(tag::close);
    EXPECT_FALSE(current<SignInPanel>());

    skipServerTime(86400);
    tap(hub::signIn);
    snapshot("signin");
    EXPECT_EQ(text(tag::day, day(3)), "第3天");
    EXPECT_TRUE(shown(tag::notYetDue, day(3)));
    EXPECT_FALSE(shown(tag::notYetDue, day(1)) || shown(tag::notYetDue, day(2)));
    tap(tag::claim, day(2));
    // The sums cover the gifts of both days together.
    EXPECT_EQ(coins(), coinsBefore + 2000);
    EXPECT_EQ(ingots(), ingotsBefore + 20);
    expectStateOfFreshLogin();
}

TEST_F(SignIn, ARefusedClaimIsNotRepeatedAndADayWithoutARowIsEmpty) {
    logIn();
    tap(hub::signIn);
    refuseNext(code::reqRewardSignReward);
    tap(tag::claim, day(1));
    // After a refusal the button stays off, so a further tap cannot send the claim again.
    EXPECT_FALSE(isEnabled(tag::claim));

    Res12006SignRewardInfo days;
    // With an unknown id and an unknown state, the row keeps its day number, reads as not yet due
    // and shows no gift texts.
    days.add_activityinfos()->set_activityid(9999);
    days.mutable_activityinfos(0)->set_state(7);
    deliver(code::resSignRewardInfo, days);
    EXPECT_THAT(texts(find(tag::dayList)), testing::ElementsAre("第9999天", "未到"));
}

}  // namespace
}  // namespace kestal::test
