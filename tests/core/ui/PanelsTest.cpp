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

// Only the button that closed the panel goes dead meanwhile: the panel's others still act while it slides away.
TEST_F(Panels, AClosingPanelTakesNoSecondCloseAndLetsNoTouchThrough) {
    logIn();
    const auto centreOf = [this](int widgetTag) { return find(widgetTag)->boundsInWorld().centre(); };
    const Vec2 beneath = centreOf(tag::settings);
    Weak<BuyTiliPanel> panel = open(BuyTiliPanel::create());
    const Vec2 close = centreOf(tag::close);
    sounds.clear();

    for (const Vec2 place : {close, close, beneath}) tapAt(place);
    EXPECT_TRUE(panel);
    settle();
    EXPECT_FALSE(current<PopUpPanel>());
    EXPECT_THAT(sounds, testing::ElementsAre(sound::cancel));

    panel = open(BuyTiliPanel::create());
    for (const int button : {tag::close, tag::buy}) {
        press(find(button));
        release();
        frame();
    }
    EXPECT_TRUE(panel);
    EXPECT_EQ(sentCount(code::reqBuySp), 1);
    settle();
    EXPECT_FALSE(current<PopUpPanel>());
}

}  // namespace
}  // namespace kestal::test
