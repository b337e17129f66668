/*
 * Buys the fund, lets a day pass on the server and claims two days at once, comparing the balances
 * with those noted before the purchase. A second test delivers hand-made answers to pin down how
 * rows and remaining time follow from a message. Rows repeat the same widget tags, so a lookup
 * inside the list also passes the row that day() returns.
 */
#include "services/StoreTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int buy = 20946;
constexpr int timeLeft = 20951;
constexpr int buyers = 20955;
constexpr int dayList = 20930;
constexpr int close = 20944;
constexpr int claim = 20918;
constexpr int claimedMark = 20949;
constexpr int pictures[] = {21007, 21015};
constexpr int counts[] = {21008, 21016};
}  // namespace tag

class Fund : public StoreTest {
protected:
    void openPanel() { openActivity("开服基金"); }
    // Days count from 1 and rows from 0, so day(2) is row 1.
    Widget* day(int number) const { return row(tag::dayList, number - 1); }
};

class FundInEdition : public Fund, public testing::WithParamInterface<bool> {};

TEST_P(FundInEdition, OnceBoughtItPaysOutDayByDay) {
    logInTo(GetParam());
    const int ingotsBefore = ingots(), coinsBefore = coins(), generalsBefore = gameData().getPetsSize();
    openPanel();
    snapshot("Fund");
    EXPECT_FALSE(isEnabled(tag::claim, day(1)));
    EXPECT_EQ(text(tag::counts[0], day(1)), "");
    EXPECT_EQ(picture(tag::pictures[0], day(2)), "tubiao2.png");
    EXPECT_EQ(text(tag::counts[1], day(2)), "x300");

    tap(tag::buy);
    EXPECT_EQ(ordered("paramBillTitle"), "开服基金");
    EXPECT_EQ(ordered("paramPrice"), "68");
    completePayment();
    EXPECT_FALSE(isEnabled(tag::buy));
    EXPECT_EQ(text(tag::buyers), "1人");
    EXPECT_TRUE(isEnabled(tag::claim, day(1)));
    snapshot("Fund", "bought");
    tap(tag::close);
    skipServerTime(86400);
    openPanel();
    EXPECT_FALSE(isEnabled(tag::buy));
    EXPECT_EQ(text(tag::buyers), "1人");

    // Day 1 was left unclaimed overnight and has to be still payable together with day 2.
    tap(tag::claim, day(1));
    tap(tag::claim, day(2));
    EXPECT_EQ(rowCount(tag::dayList), 7u);
    EXPECT_TRUE(shown(tag::claimedMark, day(2)));
    EXPECT_FALSE(isEnabled(tag::claim, day(2)));
    snapshot("Fund", "claimed");
    EXPECT_FALSE(isEnabled(tag::claim, day(3)));
    EXPECT_EQ(text(hub::ingots), std::to_string(ingotsBefore + 600));
    EXPECT_EQ(coins(), coinsBefore + 30000);
    EXPECT_EQ(gameData().getPetsSize(), generalsBefore + 1);
    expectStateOfFreshLogin();
}

INSTANTIATE_TEST_SUITE_P(PublisherOrRegional, FundInEdition, testing::Bool());

TEST_F(Fund, TheFirstAnswerFixesTheRowsWhateverTheLaterOnesList) {
    logIn();
    refuseNext(code::reqFundInfo);
    openPanel();
    EXPECT_FALSE(isEnabled(tag::buy));

    // The first answer brings 2 rows; the longer and the shorter one after it must leave that
    // count alone.
    for (const int days : {2, 5, 1}) {
        Res12014FundInfo fund;
        // 90061 seconds are 1 day, 1 hour and 61 seconds; the label drops the remainder and reads
        // 1天1时.
        fund.set_buytime(86400 + 3600 + 61);
        // Days come out as 1, 101, 201 and so on, so the second row belongs to day 101, whose
        // first picture is expected to stay hidden.
        for (int i = 0; i < days; ++i) fund.add_rewards()->set_day(1 + 100 * i);
        deliver(code::resFundInfo, fund);
        EXPECT_EQ(rowCount(tag::dayList), 2u);
    }
    EXPECT_EQ(text(tag::timeLeft), "1天1时");
    EXPECT_FALSE(shown(tag::pictures[0], day(2)));
}

}  // namespace
}  // namespace kestal::test
