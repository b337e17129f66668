// Downloads a package of resources on a worker thread, installs it and remembers its version.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "base/Workers.h"

namespace kestal {

/// Used on the game's thread, where its callbacks arrive too. A callback may restart or destroy it.
/// Once it is destroyed, which does not wait for the network, no callback arrives, and what it installed is settled.
class PackageUpdater {
public:
    enum class Error { storage = 0, network = 1, noNewVersion = 2, badPackage = 3 };

    struct Callbacks {
        std::function<void(int percent)> onProgress{};
        std::function<void()> onSuccess{};
        std::function<void(Error)> onError{};
    };

    PackageUpdater(std::filesystem::path storageFolder, std::chrono::seconds connectTimeout, Callbacks callbacks);
    ~PackageUpdater();
    PackageUpdater(const PackageUpdater&) = delete;
    PackageUpdater& operator=(const PackageUpdater&) = delete;

    /// Reads the version at `versionUrl` and, unless that is the stored one, installs the package and then stores
    /// the version. Ends in one success or one error. An update still under way is cancelled without a report.
    void start(const std::string& versionUrl, const std::string& packageUrl);

    /// Finishes what an install in that folder left when it was cut short, even by a kill: a package that was
    /// committed is put in place whole and its version stored, anything less is dropped. Runs before anything reads
    /// from the folder, and wherever a run may have ended unreported.
    static void settle(const std::filesystem::path& storageFolder);

    /// The version of the last package installed; empty when there is none.
    static std::string storedVersion();
    static void forgetVersion();

private:
    std::filesystem::path storageFolder;
    std::chrono::seconds connectTimeout;
    /// Shared with the reports under way, so that a callback may destroy the updater.
    std::shared_ptr<const Callbacks> callbacks;
    /// Breaks off the network and the installing of a run that is no longer wanted.
    std::stop_source stop;
    /// One run after another, so that the last has left the work folder before the next one enters it. Its reports
    /// reach the callbacks only while the run is the updater's last.
    workers::Lane runs{1};
    std::uint64_t run = 0;
};

}  // namespace kestal
