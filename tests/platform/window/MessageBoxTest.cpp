// Which presses answer a box that stands for a payment or for leaving the game, how its wording is set, and that the
// window shows it whole from its first frame.
#include "window/MessageBox.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <future>

#include "base/Utf8.h"
#include "base/Workers.h"
#include "scene/Sprite.h"
#include "support/Stage.h"

namespace kestal {
namespace {

using Boxes = test::Stage;

/// Keeps every worker thread busy until it goes, so that nothing is decoded ahead meanwhile.
class HeldWorkers {
public:
    HeldWorkers() {
        for (int i = 0; i < workers::threadCount; ++i) {
            lane.add([this] {
                ++started;
                released.wait();
            });
        }
        while (started < workers::threadCount) std::this_thread::yield();
    }
    ~HeldWorkers() { release(); }
    void release() {
        if (!std::exchange(done, true)) letGo.set_value();
    }

private:
    std::promise<void> letGo;
    std::shared_future<void> released = letGo.get_future().share();
    std::atomic<int> started = 0;
    bool done = false;
    workers::Lane lane{workers::threadCount};
};

void pressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST_F(Boxes, OnlyAPressAndAReleaseOnOneButtonAnswer) {
    const Vec2 yes{668, 232}, no{468, 232}, outside{10, 10};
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

TEST_F(Boxes, EachLineStaysWholeWhereTheSceneHasRoomAndOnlyThenWraps) {
    const auto linesOf = [](Size scene, const std::string& message) {
        const MessageBox box(scene, "用户中心", message, "确定", "取消");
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
    for (const auto& line : broken) joined += line;
    EXPECT_EQ(joined, longer);
}

TEST_F(Boxes, TheHostsBoxesAreWholeInTheFirstFrameThatShowsThem) {
    struct Asked {
        const char* title;
        const char* question;
        const char* no;
    };
    const Asked boxes[] = {{"退出游戏", "确定要退出游戏吗？", "取消"},
                           {"模拟支付", "这是模拟支付，不会扣除任何费用。\n要获得「1480元宝」吗？", "取消"},
                           {"用户中心", "当前使用的是本机账号。要注销并回到登录界面吗？", "取消"},
                           {"打开网址", "无法打开网址：\nhttps://example.invalid/", ""}};
    Window& window = offscreen();
    window.setBoxSkin({.frame = {"skin/plate_frame.png", 44},
                       .ribbon = {"skin/title.png", 36},
                       .yes = {"skin/button_red.png", 16},
                       .no = {"skin/button_dark.png", 16}});
    auto* scene = Node::create();
    auto* backdrop = Sprite::create("backdrop/title.jpg");
    backdrop->setPosition(winSize().centre());
    scene->addChild(backdrop);
    Director::getInstance()->replaceScene(scene);
    NoLifecycle application;
    window.runFrame(application);

    // Runs a box, and answers it with the key for its first button once `look` has seen a frame of it shown.
    const auto run = [&](const Asked& box, const std::function<bool()>& look) {
        std::function<void()> watch = [&] {
            if (look()) return pressKey(SDLK_RETURN);
            mainThread::post(watch);
        };
        mainThread::post(watch);
        EXPECT_TRUE(window.ask(box.title, box.question, "确定", box.no)) << box.title;
        EXPECT_FALSE(window.isAsking());
    };
    // As on the desktop: the first time, nothing of the box is ready and no worker may help.
    window.setPatient(true);
    HeldWorkers held;
    for (const Asked& box : boxes) {
        const auto before = window.framesShown();
        Canvas::Statistics first;
        run(box, [&] {
            if (window.framesShown() == before) return false;
            first = window.lastShown();
            return true;
        });
        window.setPatient(false);
        Canvas::Statistics whole;
        run(box, [&] {
            whole = window.drawNow();
            return true;
        });
        window.setPatient(true);
        EXPECT_FALSE(first.incomplete) << box.title;
        EXPECT_EQ(first.quads, whole.quads) << box.title << ": every picture and character of the box";
    }
    held.release();
}

}  // namespace
}  // namespace kestal
