#include "core/hub/BuyTiliPanel.h"
#include "core/ui/Sounds.h"
#include "support/GameTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int buy = 3423;
constexpr int close = 3431;
constexpr int settings = 117;
}  // namespace tag

using Panels = GameTest;

TEST_F(Panels, AClosingPanelTakesNoTouchAndLetsNoneThrough) {
    logIn();
    const auto centreOf = [this](int widgetTag) { return find(widgetTag)->boundsInWorld().centre(); };
    const Vec2 beneath = centreOf(tag::settings);
    const Weak<BuyTiliPanel> panel = open(BuyTiliPanel::create());
    const Vec2 buy = centreOf(tag::buy), close = centreOf(tag::close);
    sounds.clear();

    constexpr int secondFinger = 7;
    auto* director = Director::getInstance();
    director->touchBegan(secondFinger, buy);
    director->touchBegan(0, close);
    director->touchEnded(0, close);
    director->touchEnded(secondFinger, buy);
    for (const Vec2 place : {close, buy, beneath}) tapAt(place);
    EXPECT_TRUE(panel);
    settle();

    EXPECT_FALSE(current<PopUpPanel>());
    EXPECT_THAT(sounds, testing::ElementsAre(sound::cancel));
    EXPECT_EQ(sentCount(code::reqBuySp), 0);
}

}  // namespace
}  // namespace kestal::test
