// What a screen costs while the player only looks at it: the processor time, all threads of the process together, of
// ten seconds on the title screen and on the hub, shown as the window does and shown whole every frame; and how late
// a still window wakes for a timer that falls due or for a result that a worker posts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>

#include "base/MainThread.h"

#include "Offscreen.h"
#include "Session.h"
#include "core/app/Scenes.h"

namespace kestal {
namespace {

/// The graphics driver's threads included.
double secondsOfProcessor() {
    std::timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void idle_seconds(benchmark::State& state, bool onHub, bool everyFrame) {
    constexpr double seconds = 10;
    auto* window = offscreenWindow();
    if (!window) return state.SkipWithError("there is no OpenGL");
    bench::logIn();
    onHub ? scenes::showHub() : scenes::showUpdate();
    bench::look(3);
    window->setDrawingEveryFrame(everyFrame);
    for (auto _ : state) {
        const auto shownBefore = window->framesShown();
        const double before = secondsOfProcessor();
        bench::look(seconds);
        const double worked = secondsOfProcessor() - before;
        state.SetIterationTime(worked);
        state.counters["core_percent"] = 100 * worked / seconds;
        state.counters["frames_shown_per_s"] = static_cast<double>(window->framesShown() - shownBefore) / seconds;
    }
    window->setDrawingEveryFrame(false);
    Director::getInstance()->end();
}

/// In milliseconds after the timer fell due or the result was posted, on the wall clock.
void wake_late_ms(benchmark::State& state, bool forTimer) {
    using Clock = std::chrono::steady_clock;
    auto* window = offscreenWindow();
    if (!window) return state.SkipWithError("there is no OpenGL");
    auto* scene = Node::create();
    Director::getInstance()->replaceScene(scene);
    NoLifecycle application;
    for (int frame = 0; frame < 3; ++frame) window->runFrame(application);
    for (auto _ : state) {
        std::optional<Clock::time_point> woken;
        Clock::time_point due;
        std::thread worker;
        if (forTimer) {
            due = Clock::now() + std::chrono::milliseconds(100);
            scene->after(0.1f, [&] { woken = Clock::now(); });
        } else {
            worker = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                due = Clock::now();
                mainThread::post([&] { woken = Clock::now(); });
            });
        }
        while (!woken) window->runFrame(application);
        if (worker.joinable()) worker.join();
        state.SetIterationTime(std::chrono::duration<double>(*woken - due).count());
    }
    Director::getInstance()->end();
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, onHub] : {std::pair{"title", false}, std::pair{"hub", true}}) {
        for (const auto& [way, everyFrame] : {std::pair{"", false}, std::pair{"/drawn_every_frame", true}}) {
            bench::once(std::string("idle_seconds/") + name + way, idle_seconds, onHub, everyFrame)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    for (const auto& [name, forTimer] : {std::pair{"timer", true}, std::pair{"posted_result", false}}) {
        benchmark::RegisterBenchmark((std::string("wake_late_ms/") + name).c_str(), wake_late_ms, forTimer)
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestal
