// The window shows a frame only when the scene has changed, and sleeps until something is due.
#include "window/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/MainThread.h"
#include "scene/Action.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace kestal {
namespace {

using Clock = std::chrono::steady_clock;

class Loop : public testing::Test {
protected:
    Loop() : window(offscreen()) {
        if (!window) return;
        auto* scene = Node::create();
        layer = ColorLayer::create({40, 80, 120});
        layer->setSize({50, 50});
        scene->addChild(layer);
        director->replaceScene(scene);
    }
    ~Loop() override { director->end(); }

    // Never closed: unloading the graphics driver would make its own allocations look like leaks.
    static Window* offscreen() {
        static Window* const opened = Window::openOffscreen({320, 200}).release();
        return opened;
    }

    /// The seconds that the frame took.
    double frame() {
        const auto started = Clock::now();
        window->runFrame(application);
        return std::chrono::duration<double>(Clock::now() - started).count();
    }

    Director* director = Director::getInstance();
    Window* window;
    NoLifecycle application;
    ColorLayer* layer = nullptr;
};

TEST_F(Loop, ShowsAFrameOnlyWhenTheSceneHasChanged) {
    if (!window) GTEST_SKIP() << "there is no OpenGL";
    frame();
    const auto first = window->framesShown();
    EXPECT_GT(frame(), 0.2) << "a still scene sleeps";
    EXPECT_EQ(window->framesShown(), first);

    layer->setPosition({10, 0});
    frame();
    EXPECT_EQ(window->framesShown(), first + 1);
    layer->setColor({200, 0, 0});
    frame();
    EXPECT_EQ(window->framesShown(), first + 2);

    layer->run(act::bob(1, {0, 20}));
    const auto moving = window->framesShown();
    double longest = 0;
    for (int i = 0; i < 10; ++i) longest = std::max(longest, frame());
    EXPECT_EQ(window->framesShown(), moving + 10) << "what moves is shown every frame";
    EXPECT_LT(longest, 0.1);

    layer->stopActions();
    frame();
    const auto stopped = window->framesShown();
    frame();
    EXPECT_EQ(window->framesShown(), stopped);
}

// A busy machine may stall any one try; a window that sleeps through its cause fails every one.
TEST_F(Loop, WakesForATimerOrAWorkersResult) {
    if (!window) GTEST_SKIP() << "there is no OpenGL";
    constexpr int tries = 5;
    frame();
    frame();

    double soonest = 1;
    for (int i = 0; i < tries; ++i) {
        bool rang = false;
        layer->after(0.1f, [&] { rang = true; });
        const auto set = Clock::now();
        while (!rang && Clock::now() - set < std::chrono::seconds(1)) frame();
        const double waited = std::chrono::duration<double>(Clock::now() - set).count();
        EXPECT_TRUE(rang);
        EXPECT_GT(waited, 0.09) << "not before it is due";
        soonest = std::min(soonest, waited);
    }
    EXPECT_LT(soonest, 0.2) << "but as soon as it is, and not when the window would wake anyway";

    soonest = 1;
    for (int i = 0; i < tries; ++i) {
        bool delivered = false;
        std::thread worker([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mainThread::post([&] { delivered = true; });
        });
        soonest = std::min(soonest, frame());
        worker.join();
        frame();
        EXPECT_TRUE(delivered);
    }
    EXPECT_LT(soonest, 0.15) << "a posted result ends the wait";
}

}  // namespace
}  // namespace kestal
