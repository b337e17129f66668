// What the tests of the platform's services share: empty folders, the log, and a game's thread to wait on.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "base/MainThread.h"
#include "storage/Files.h"
#include "support/TempFolder.h"

namespace kestal::test {

class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        std::filesystem::create_directory(packaged);
        files::setUp(packaged, data);
        log::divert([this](log::Level, const std::string& line) { logged.push_back(line); });
    }
    ~ServiceTest() override { log::divert({}); }

    /// Runs what other threads post until `done` holds; false when it never does.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; !done() && std::chrono::steady_clock::now() < deadline; mainThread::runPosted()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    TempFolder root;
    const std::filesystem::path packaged = root / "packaged";
    const std::filesystem::path data = root / "data";
    std::vector<std::string> logged;
};

}  // namespace kestal::test
