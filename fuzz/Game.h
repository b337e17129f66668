// Fuzzing from inside a test of the game's driver: each input meets a game that is already running, and the driver's
// peer and virtual clock.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kestal::fuzz {

/// Replaces the driver's ear on the log, which keeps every line, by one that keeps none; KESTAL_FUZZ_LOG prints them.
void quietLog();

/// Removes the folder when the fuzzer ends the process, which it does before the test's own end.
void removeAtExit(const std::filesystem::path& folder);

/// Hands each of libFuzzer's inputs to `take`, with the command line that the program was given; never returns. What
/// the driver gives up on is no fault of the game and passes.
[[noreturn]] void runFuzzer(std::function<void(const std::string& input)> take);

}  // namespace kestal::fuzz
