/*
 * Drives the gift code panel from the hub: an empty box is refused locally, a typed code goes to
 * the server, and the prize panel opens when the answer holds a prize. The size tests log in at
 * several window sizes and compare the edit box with the frame drawn for it.
 */
#include "services/StoreTest.h"
#include "services/activities/LiBaoActiovePanel.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int codeBox = 5307;
constexpr int codeFrame = 5306;
constexpr int activate = 5311;
constexpr int close = 5316;
constexpr int prizeCount = 1936;
constexpr int takePrize = 1928;
}  // namespace tag

using GiftCode = StoreTest;

TEST_F(GiftCode, ACodeIsSentAsTypedAndWinsItsPrizeOnce) {
    logIn();
    tap(hub::giftCode);
    snapshot("libaojh");
    tap(tag::activate);
    EXPECT_THAT(toasts(), testing::ElementsAre("请输入激活码！"));
    EXPECT_EQ(sentCount(code::reqRewardMediaCard), 0);
    wait(5);

    type(tag::codeBox, " CHIBI208 ");
    tap(tag::activate);
    // The blanks at both ends must reach the server; the client does not trim what was typed.
    EXPECT_EQ(lastSent<Req12009RewardMediaCard>(code::reqRewardMediaCard).card(), " CHIBI208 ");
    EXPECT_FALSE(TextField::beingEdited());
    EXPECT_FALSE(current<LiBaoActiovePanel>());
    snapshot("lbjiangli");
    EXPECT_EQ(text(tag::prizeCount), "2");
    tap(tag::takePrize);

    // The same code without its blanks counts as already used, so this attempt ends in a message
    // and no prize panel.
    tap(hub::giftCode);
    type(tag::codeBox, "CHIBI208");
    tap(tag::activate);
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_FALSE(current<PopUpPanel>());
    expectStateOfFreshLogin();
}

TEST_F(GiftCode, AnAnswerWithoutAPrizeOpensNoPanel) {
    logIn();
    // A default message carries no prize at all, the case in which a panel would have nothing to
    // show.
    deliver(code::resRewardMediaCard, Res12010RewardMediaCard());
    EXPECT_FALSE(current<PopUpPanel>());
}

class GiftCodeAtSize : public StoreTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(Window, GiftCodeAtSize, testing::Values(Size{1136, 640}, Size{1024, 768}, Size{960, 640}));

TEST_P(GiftCodeAtSize, TheEditBoxLiesOverItsFrame) {
    // The size is set before logging in, so that the scenes are laid out for it.
    Director::getInstance()->setFrameSize(GetParam());
    logIn();
    // Stops here if the size did not take effect, as the comparisons below would then test another
    // layout.
    ASSERT_EQ(winSize().width, GetParam().width);
    tap(hub::giftCode);
    // Both rectangles are taken in world coordinates, which makes them comparable whatever parents
    // the two widgets have.
    const Rect box = find<EditBox>(tag::codeBox)->boundsInWorld();
    const Rect frame = current<LiBaoActiovePanel>()->widget(tag::codeFrame)->boundsInWorld();
    EXPECT_FLOAT_EQ(box.origin.x, frame.origin.x);
    EXPECT_FLOAT_EQ(box.origin.y, frame.origin.y);
    EXPECT_FLOAT_EQ(box.size.width, frame.size.width);
    EXPECT_FLOAT_EQ(box.size.height, frame.size.height);
    tap(tag::close);
    EXPECT_FALSE(current<EditBox>());
}

}  // namespace
}  // namespace kestal::test
