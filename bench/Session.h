// What the benchmarks of screens and battles share: an ordinary account logged in to the local server, the hub's
// buttons, and the armies of a battle.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kestal::bench {

/// Registers a benchmark that runs once, as the first opening of a screen or a stretch of real time must.
template <class Function, class... Arguments>
benchmark::internal::Benchmark* once(const std::string& name, Function function, Arguments... arguments) {
    return benchmark::RegisterBenchmark(name.c_str(), function, arguments...)->Iterations(1);
}

/// Real frames of the offscreen window on the wall clock, as the desktop's loop runs them.
void look(double seconds);

/// Runs the frames of that many seconds back to back, without drawing them.
void pass(int seconds);
/// Taps the widget of the running scene and lets a second pass.
void tap(int tag);

/// Logs in once, as a player of a few days, and answers every request at once on the game's thread.
void logIn();
void answerAtOnce();

/// Among immortals, every frame measured has all the units in it.
enum class Mortality { immortal, mortal };
/// Fills the battle context with two armies of `units` in all, generals and soldiers, on the plain at speed x3.
void muster(std::int64_t units, Mortality mortality = Mortality::immortal);

/// Every screen that the hub opens, with its button; the hub itself has none.
const std::vector<std::pair<std::string, int>>& hubScreens();

}  // namespace kestal::bench
