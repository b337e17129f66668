// The longest frame in opening each screen for the first time, at the pace of the real game: from the tap through
// its fade and its answers, which come from the local server on the network's own thread, as in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "Offscreen.h"
#include "Session.h"
#include "battle/hud/FightUIPanel.h"
#include "core/app/Scenes.h"
#include "core/state/GameDataManager.h"
#include "net/Http.h"
#include "render/Pictures.h"
#include "support/Hub.h"

namespace kestal {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frameTime = std::chrono::microseconds(16'667);

/// Plays frames at sixty a second for that long, after `input` at the start of the first. Returns the longest frame
/// in milliseconds: the game thread's work on input, update and drawing, which leaves out its waiting for the driver's
/// threads and for a machine busy with other work.
double playFrames(double seconds, const std::function<void()>& input = {}) {
    double longest = 0;
    auto due = Clock::now();
    for (int frame = 0; frame < seconds * 60; ++frame) {
        std::this_thread::sleep_until(due);
        const auto start = Clock::now();
        const double worked = bench::secondsWorked();
        if (frame == 0 && input) input();
        Director::getInstance()->advance(1.f / 60);
        offscreenWindow()->drawNow();
        const double ms = 1000 * (bench::secondsWorked() - worked);
        longest = std::max(longest, ms);
        due = start + frameTime;
    }
    return longest;
}

void press(const Widget* widget) {
    auto* director = Director::getInstance();
    const Vec2 place = widget->boundsInWorld().centre();
    director->touchBegan(0, place);
    director->touchEnded(0, place);
}

void press(int tag) { press(Director::getInstance()->runningScene()->widget(tag)); }

/// Logged in, with answers from the network's thread, in a window that behaves as the desktop's.
void enterHub() {
    bench::logIn();
    http::setTransport({});
    offscreenWindow()->setPatient(true);
    scenes::showHub();
    playFrames(1);
}

void leave() {
    offscreenWindow()->setPatient(false);
    Director::getInstance()->end();
}

/// As after a fresh start: no picture of the screen has been decoded before.
void screen_open(benchmark::State& state, int button) {
    constexpr double openingSeconds = 1.5;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] =
            playFrames(openingSeconds, [button] { button ? press(button) : scenes::showHub(); });
    }
    leave();
}

/// The first second of the largest battle, from the start of the fade that brings it to the second after the
/// player has set it going.
void screen_open_battle(benchmark::State& state) {
    constexpr int units = 840, startButton = 52;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    bench::muster(units);
    for (auto _ : state) {
        pictures::forgetAll();
        const double arrival = playFrames(scenes::fadeSeconds + 0.1, scenes::showBattle);
        const double fight = playFrames(1, [] { press(gameData().fightUIPanel->widget(startButton)); });
        state.counters["worst_frame_ms"] = std::max(arrival, fight);
    }
    leave();
}

/// The general that a draw in the tavern brings, who makes his entrance over the tavern.
void screen_open_tavern_draw(benchmark::State& state) {
    constexpr int commonDraw = 17;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    press(test::hub::tavern);
    playFrames(2);
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] = playFrames(2, [] { press(commonDraw); });
    }
    leave();
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, button] : bench::hubScreens()) {
        benchmark::RegisterBenchmark(("screen_open/" + name).c_str(), screen_open, button)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("screen_open/battle", screen_open_battle)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen_open/tavern_draw", screen_open_tavern_draw)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace kestal
