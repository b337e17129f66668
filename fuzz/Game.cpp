/*
 * Runs libFuzzer from inside a GoogleTest program. `main` keeps the arguments that GoogleTest did
 * not take, and a test whose name starts with Fuzz hands its function to `runFuzzer`, which passes
 * them to the driver and ends the process with its result.
 */
#include "Game.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "base/Log.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t* data, std::size_t size));

namespace kestal::fuzz {

int arguments = 0;
char** values = nullptr;

namespace {

// The driver accepts only a plain function pointer, so the callable waits here for `testOne`.
std::function<void(const std::string&)> taker;

// A standard exception counts as an input properly refused. Anything else that is thrown, or a
// crash, still stops the fuzzer as a finding.
int testOne(const std::uint8_t* data, std::size_t size) {
    try {
        taker(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace

void quietLog() {
    const bool printed = std::getenv("KESTAL_FUZZ_LOG");
    log::divert([printed](log::Level, const std::string& line) {
        if (printed) std::fprintf(stderr, "%s\n", line.c_str());
    });
}

void removeAtExit(const std::filesystem::path& folder) {
    // Never destroyed, so the exit handler can still read it. The handler is registered once, with
    // the first folder.
    static auto& folders = *new std::vector<std::filesystem::path>;
    if (folders.empty()) {
        std::atexit([] {
            for (const auto& each : folders) std::filesystem::remove_all(each);
        });
    }
    folders.push_back(folder);
}

void runFuzzer(std::function<void(const std::string& input)> take) {
    taker = std::move(take);
    std::exit(LLVMFuzzerRunDriver(&arguments, &values, testOne));
}

}  // namespace kestal::fuzz

/// The driver's test sets the game up and then runs libFuzzer, which takes the arguments that the test framework left.
int main(int argc, char** argv) {
    google::protobuf::SetLogHandler(nullptr);
    testing::InitGoogleTest(&argc, argv);
    // Set after the arguments are parsed, so it overrides a filter from the command line.
    testing::GTEST_FLAG(filter) = "Fuzz*";
    kestal::fuzz::arguments = argc;
    kestal::fuzz::values = argv;
    return RUN_ALL_TESTS();
}
