// Which presses answer a box that stands for a payment or for leaving the game.
#include "render/MessageBox.h"

#include <gtest/gtest.h>

namespace kestal {
namespace {

TEST(MessageBox, OnlyAPressAndAReleaseOnOneButtonAnswer) {
    const Vec2 yes{672, 215}, no{464, 215}, outside{10, 10};
    const std::tuple<Vec2, Vec2, std::optional<bool>> cases[] = {{yes, yes, true},   {no, no, false},
                                                                 {no, yes, {}},      {outside, yes, {}},
                                                                 {yes, outside, {}}, {outside, outside, {}}};
    MessageBox box({1136, 640}, "title", "question", "yes", "no");
    EXPECT_EQ(box.release(yes), std::nullopt) << "the end of the click that opened the box";
    for (const auto& [down, up, answer] : cases) {
        box.press(down);
        EXPECT_EQ(box.release(up), answer);
    }
}

}  // namespace
}  // namespace kestal
