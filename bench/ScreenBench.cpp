// The time that each screen of the hub takes to build for an ordinary account, with the local server's answers.
#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "Session.h"
#include "core/app/Scenes.h"

namespace kestal {
namespace {

using bench::pass;
using bench::secondsWorked;

/// From the tap until the screen has filled itself with its answers, the first time that it is opened. Pictures are
/// decoded when first drawn, which `first_draw_ms` shows.
void screen_build(benchmark::State& state, int button) {
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    bench::logIn();
    bench::answerAtOnce();
    scenes::showHub();
    pass(1);
    offscreenWindow()->drawNow();
    for (auto _ : state) {
        const double before = secondsWorked();
        button ? bench::tap(button) : (scenes::showHub(), pass(1));
        const double built = secondsWorked();
        offscreenWindow()->drawNow();
        state.SetIterationTime(built - before);
        state.counters["first_draw_ms"] = 1000 * (secondsWorked() - built);
    }
    Director::getInstance()->end();
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, button] : bench::hubScreens()) {
        benchmark::RegisterBenchmark(("screen_build/" + name).c_str(), screen_build, button)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestal
