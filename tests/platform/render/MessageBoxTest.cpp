// Which presses answer a box that stands for a payment or for leaving the game, and how its wording is set.
#include "render/MessageBox.h"

#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "support/Stage.h"

namespace kestal {
namespace {

using Boxes = test::Stage;

// Feeds points and texts straight to a MessageBox, without a window's events. One test pairs
// presses with releases and expects an answer only when both fall on the same button. The other
// reads back the lines that the box has laid out for several scene sizes.
TEST_F(Boxes, OnlyAPressAndAReleaseOnOneButtonAnswer) {
    // The buttons lie 100 to either side of the scene's middle, 1136 / 2 = 568, so these points
    // hold only for the scene size given to the box below.
    const Vec2 yes{668, 232}, no{468, 232}, outside{10, 10};
    const std::tuple<Vec2, Vec2, std::optional<bool>> cases[] = {{yes, yes, true},   {no, no, false},
                                                                 {no, yes, {}},      {outside, yes, {}},
                                                                 {yes, outside, {}}, {outside, outside, {}}};
    MessageBox box({1136, 640}, "title", "question", "yes", "no");
    EXPECT_EQ(box.release(yes), std::nullopt) << "the end of the click that opened the box";
    for (const auto& [down, up, answer] : cases) {
        // One box serves all rows, so a press that came to nothing must leave no trace for the
        // next pair.
        box.press(down);
        EXPECT_EQ(box.release(up), answer);
    }
}

TEST_F(Boxes, EachLineStaysWholeWhereTheSceneHasRoomAndOnlyThenWraps) {
    const auto linesOf = [](Size scene, const std::string& message) {
        const MessageBox box(scene, "用户中心", message, "确定", "取消");
        // Two opposite corners within the scene mean that the whole box is.
        EXPECT_TRUE(Rect({}, scene).contains(box.area().origin) &&
                    Rect({}, scene).contains({box.area().right(), box.area().top()}))
            << message << " leaves the scene";
        std::vector<std::string> lines;
        for (const auto& line : box.lines()) lines.push_back(utf8::encode(line.characters));
        return lines;
    };
    const std::string logOut = "当前使用的是本机账号。要注销并回到登录界面吗？";
    const std::string payment = "这是模拟支付，不会扣除任何费用。\n要获得「1480元宝」吗？";
    for (const Size scene : {Size{1136, 640}, Size{1024, 768}, Size{960, 640}}) {
        EXPECT_EQ(linesOf(scene, logOut), std::vector{logOut});
        EXPECT_EQ(linesOf(scene, payment),
                  (std::vector<std::string>{"这是模拟支付，不会扣除任何费用。", "要获得「1480元宝」吗？"}));
    }
    // What no window could hold on one line is broken, and every part of it is kept.
    std::string longer;
    for (int i = 0; i < 40; ++i) longer += "天";
    const auto broken = linesOf({960, 640}, longer);
    EXPECT_EQ(broken.size(), 2u);
    std::string joined;
    // Joined without a separator: a character lost or added at the break would show.
    for (const auto& line : broken) joined += line;
    EXPECT_EQ(joined, longer);
}

}  // namespace
}  // namespace kestal
