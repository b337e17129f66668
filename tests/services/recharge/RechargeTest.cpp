/*
 * Follows money through the store: an order is placed, the platform's answer is either simulated
 * whole by completePayment() or given by hand through answerPayment(), and the ingots may rise
 * only once the server has confirmed. The main order test runs for both editions, which use
 * different requests. Further tests deliver hand-made product lists and month cards, and follow
 * the month card from offer to daily claim.
 */
#include "services/StoreTest.h"
#include "services/recharge/ChongZhiScene.h"
#include "services/recharge/YueKaUsingPanel.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int back = 2203;
constexpr int ingots = 2201;
constexpr int products[] = {2527, 2479, 2533, 2485, 2539, 2491};
constexpr int monthCard = 2244;
constexpr int monthCardBought = 2612;
constexpr int platformPayment = 2545;
constexpr int platformPaymentNote = 2540;

constexpr int offerList = 14200;
constexpr int buyOffer = 13449;
constexpr int claim = 13471;
constexpr int recharge = 19713;
constexpr int daysLeft = 13475;
constexpr int takenMark = 13624;
constexpr int closeCard = 505;
}  // namespace tag

constexpr int secondsPerDay = 86400;

class Edition : public StoreTest, public testing::WithParamInterface<bool> {};
// The generator replaces the numbers in the test names by the edition; true is the regional one.
INSTANTIATE_TEST_SUITE_P(Recharge, Edition, testing::Bool(),
                         [](const auto& info) { return info.param ? "Regional" : "Publisher"; });

TEST_P(Edition, APaidOrderRaisesTheIngotsAndOneNotPaidDoesNot) {
    const bool isRegional = GetParam();
    logInTo(isRegional);
    const int before = ingots();
    tap(hub::recharge);

    tap(tag::products[1]);
    // 330 ingots are 300 bought for 30 and a bonus of 30, which the description names.
    EXPECT_EQ(ordered("paramProductId"), "ingots_330");
    EXPECT_EQ(ordered("paramPrice"), "30");
    EXPECT_EQ(ordered("paramBillTitle"), "330元宝");
    EXPECT_EQ(ordered("paramProductDes"), "含赠送30元宝");
    completePayment();
    // Each edition reports a payment by its own request, and one order must send it exactly once.
    EXPECT_EQ(sentCount(isRegional ? code::reqGoogleBuy : code::reqFreshRecharge), 1);
    EXPECT_EQ(text(tag::ingots), std::to_string(before + 330));

    tap(tag::products[5]);
    // State 0 is a cancelled payment. The publisher's edition shows the platform's message and the
    // regional one stays silent.
    answerPayment(R"({"state":"0","message":"支付已取消"})", "");
    EXPECT_EQ(toasts(), isRegional ? std::vector<std::string>{} : std::vector<std::string>{"支付已取消"});

    // The platform's word alone buys nothing.
    tap(tag::products[5]);
    // State 1 claims success and repeats the order number, but no payment has reached the server,
    // so the balance must not move.
    answerPayment(R"({"state":"1","message":""})", R"({"orderId":")" + ordered("paramBillNo") + R"("})");
    EXPECT_EQ(text(tag::ingots), std::to_string(before + 330));

    tap(tag::back);
    EXPECT_EQ(text(hub::ingots), std::to_string(before + 330));
    expectStateOfFreshLogin();
}

using Recharge = StoreTest;

TEST_F(Recharge, ThePlatformsOwnPageOpensFromLevelTen) {
    logIn([](auto& player) { player.setLevel(10); });
    tap(hub::recharge);
    snapshot("pay");
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("不会扣除任何真实费用")));
    EXPECT_TRUE(shown(tag::platformPaymentNote));
    tap(tag::platformPayment);
    // The platform's own page sells no particular product, so the order goes out without a product
    // id.
    EXPECT_EQ(ordered("paramProductId"), "");

    // Level 9 is just below the limit of 10. The payment answer makes the scene look at the level
    // again, and the button goes off.
    gameData().getRoleInfo()->set_level(9);
    answerPayment(R"({"state":"1","message":""})", "");
    EXPECT_FALSE(isEnabled(tag::platformPayment));
    EXPECT_FALSE(shown(tag::platformPaymentNote));
}

TEST_F(Recharge, OnlyWhatTheServerHasListedIsOnSale) {
    logIn();
    // Without a product list nothing may be bought, and the finished purchase delivered next must
    // not switch the buttons on.
    refuseNext(code::reqGetGoogleShopList);
    tap(hub::recharge);
    deliver(code::resGoogleBuyFinish, Res9020GoogleBuyFinish());
    EXPECT_FALSE(isEnabled(tag::monthCard));
    EXPECT_FALSE(isEnabled(tag::products[0]));

    // Nine entries exceed the six slots and must be tolerated; with two, slots 0 and 1 stay on and
    // the other four have to be switched off again.
    for (const int listed : {9, 2}) {
        Res9018GoogleShopList list;
        for (int i = 0; i < listed; ++i) list.add_list()->set_money(i);
        deliver(code::resGoogleShopList, list);
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(isEnabled(tag::products[slot]), slot < listed);
    }
}

TEST_F(Recharge, TheMonthCardIsOfferedBoughtAndClaimedOnceADay) {
    logIn();
    tap(hub::monthCard);
    snapshot("yueka");
    tap(tag::buyOffer);
    // Asserted because the following steps tap widgets of this scene.
    ASSERT_TRUE(current<ChongZhiScene>());
    EXPECT_FALSE(shown(tag::monthCardBought));
    tap(tag::monthCard);
    completePayment();
    EXPECT_TRUE(shown(tag::monthCardBought));
    EXPECT_FALSE(isEnabled(tag::monthCard));
    tap(tag::back);

    const int before = ingots();
    tap(hub::monthCard);
    snapshot("yueka2");
    EXPECT_EQ(text(tag::daysLeft), "29天");
    tap(tag::claim);
    // The answer to the claim must update the open panel and not put a second one on top.
    EXPECT_EQ(all<YueKaUsingPanel>().size(), 1u);
    EXPECT_TRUE(shown(tag::takenMark));
    EXPECT_FALSE(shown(tag::claim));
    EXPECT_EQ(text(hub::ingots), std::to_string(before + 100));
    expectStateOfFreshLogin();

    // Counted before closing, so that the request sent by the close itself stands out.
    const int redDotRequests = sentCount(code::reqGetRedPoint);
    tap(tag::closeCard);
    EXPECT_EQ(sentCount(code::reqGetRedPoint), redDotRequests + 1);
    // A day later the card can be claimed again and its remaining time has dropped from 29 to 28
    // days.
    skipServerTime(secondsPerDay);
    tap(hub::monthCard);
    EXPECT_EQ(text(tag::daysLeft), "28天");
    EXPECT_TRUE(shown(tag::claim));
    tap(tag::recharge);
    EXPECT_TRUE(current<ChongZhiScene>());
}

TEST_F(Recharge, MonthCardsWithoutARowAreLeftOutOrShownEmpty) {
    logIn();
    const int before = ingots();
    // The type is left unset, which leads to the offer and not to a card in use. The largest
    // possible count and the 50 ingots in the message must not change the player's balance.
    Res12012MonthCardInfo card;
    card.set_count(INT_MAX);
    card.set_ingot(50);
    deliver(code::resMonthCardInfo, card);
    EXPECT_EQ(rowCount(tag::offerList), 1u);
    EXPECT_EQ(ingots(), before);
    tap(tag::closeCard);

    card.set_monthcardtype(77);
    // One second short of two days is 172799 seconds, which is cut down to 1 day.
    card.set_lasttime(2 * secondsPerDay - 1);
    deliver(code::resMonthCardInfo, card);
    EXPECT_EQ(text(tag::daysLeft), "1天");
    tap(tag::closeCard);
    // Closing once must be enough, so neither answer may have left a further panel underneath.
    EXPECT_FALSE(current<PopUpPanel>());
}

}  // namespace
}  // namespace kestal::test
