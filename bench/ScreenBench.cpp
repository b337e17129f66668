// The time that each screen of the hub takes to build for an ordinary account, with the local server's answers.
#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "Session.h"
#include "base/WorkAhead.h"
#include "core/app/Scenes.h"

namespace kestal {
namespace {

using bench::pass;
using workAhead::threadSeconds;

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
        const double before = threadSeconds();
        button ? bench::tap(button) : (scenes::showHub(), pass(1));
        const double built = threadSeconds();
        offscreenWindow()->drawNow();
        state.SetIterationTime(built - before);
        state.counters["first_draw_ms"] = 1000 * (threadSeconds() - built);
    }
    Director::getInstance()->end();
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, button] : bench::hubScreens()) {
        bench::once("screen_build/" + name, screen_build, button)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestal
