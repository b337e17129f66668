// The window shows a frame only when the scene has changed, and sleeps until something is due.
#include "window/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "base/MainThread.h"
#include "scene/Action.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace kestal {
namespace {

using Clock = std::chrono::steady_clock;

/// The frames' clock in the test's hands: a wait moves it on to its end at once, unless the window may be woken and
/// something arrives for it within `patience` of real time. Each look at it finds it a millisecond on, as the work
/// of a frame takes time.
class OwnClock final : public FrameClock {
public:
    TimePoint now() override { return at += std::chrono::milliseconds(1); }
    void waitUntil(TimePoint until, bool orEvent) override {
        if (orEvent && SDL_WaitEventTimeout(nullptr, patience) == 1) return;
        at = std::max(at, until);
    }
    double seconds() const { return std::chrono::duration<double>(at.time_since_epoch()).count(); }

    int patience = 0;

private:
    TimePoint at{};
};

// What the window waits for is shown on a clock of the test's own, which no busy machine can make late; how soon it
// wakes on the wall clock is measured in the benchmarks.
class Loop : public testing::Test {
protected:
    Loop() : window(offscreen()) {
        if (!window) return;
        auto* scene = Node::create();
        layer = ColorLayer::create({40, 80, 120});
        layer->setSize({50, 50});
        scene->addChild(layer);
        director->replaceScene(scene);
        window->setClock(&clock);
    }
    ~Loop() override {
        if (window) window->setClock(nullptr);
        director->end();
    }

    // Never closed: unloading the graphics driver would make its own allocations look like leaks.
    static Window* offscreen() {
        static Window* const opened = Window::openOffscreen({320, 200}).release();
        return opened;
    }

    /// The seconds that the frame took, on the clock that it ran on.
    double frame() {
        const double started = clock.seconds();
        const auto wallStarted = Clock::now();
        window->runFrame(application);
        if (onOwnClock) return clock.seconds() - started;
        return std::chrono::duration<double>(Clock::now() - wallStarted).count();
    }

    void toWallClock() {
        window->setClock(nullptr);
        onOwnClock = false;
    }

    Director* director = Director::getInstance();
    Window* window;
    NoLifecycle application;
    ColorLayer* layer = nullptr;
    OwnClock clock;
    bool onOwnClock = true;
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

// When the window wakes is shown on a clock of the test's own, which no busy machine can make late; how soon it wakes
// on the wall clock is measured in the benchmarks.
TEST_F(Loop, WakesForATimerOrAWorkersResult) {
    if (!window) GTEST_SKIP() << "there is no OpenGL";
    frame();
    frame();

    std::optional<double> rang;
    const double set = clock.seconds();
    layer->after(0.1f, [&] { rang = clock.seconds(); });
    for (int frames = 0; !rang && frames < 10; ++frames) frame();
    ASSERT_TRUE(rang);
    EXPECT_GT(*rang - set, 0.09) << "not before it is due";
    EXPECT_LT(*rang - set, 0.2) << "but as soon as it is, and not when the window would wake anyway";

    bool delivered = false;
    clock.patience = 10'000;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        mainThread::post([&] { delivered = true; });
    });
    EXPECT_LT(frame(), 0.1) << "a posted result ends the wait";
    worker.join();
    clock.patience = 0;
    frame();
    EXPECT_TRUE(delivered);

    // And so on the wall clock, if later.
    toWallClock();
    std::optional<Clock::time_point> rangOnTheWall;
    const auto setOnTheWall = Clock::now();
    layer->after(0.1f, [&] { rangOnTheWall = Clock::now(); });
    while (!rangOnTheWall && Clock::now() - setOnTheWall < std::chrono::seconds(10)) frame();
    ASSERT_TRUE(rangOnTheWall);
    EXPECT_GT(*rangOnTheWall - setOnTheWall, std::chrono::milliseconds(90)) << "not before it is due";
}

}  // namespace
}  // namespace kestal
