/*
 * Fetches a short version text, compares it with the stored version, downloads the archive into a
 * work folder beside the storage folder and installs it from there, all on a worker thread. A run
 * speaks to the callbacks only through closures given to `report`, which the lane hands on to
 * `tell`. The settings are not touched by the run itself: `start` reads the version before the run
 * begins, and `settle` writes it. `settle` runs at each start, ahead of the success callback and
 * in the destructor, so an install that went unreported still gets its version stored.
 */
#include "net/Updater.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "base/Log.h"
#include "base/Workers.h"
#include "net/Package.h"
#include "net/Transfer.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;
using Error = PackageUpdater::Error;
using Callbacks = PackageUpdater::Callbacks;

constexpr auto versionKey = "packageVersion";
constexpr std::size_t largestVersionFile = 256;
constexpr std::size_t largestPackage = 1 << 30;
/// Of a package's bar, in percent: the rest shows the unpacking and the renaming.
constexpr int downloadShare = 80;

/// Beside the folder: on its file system, and out of reach of the search paths.
fs::path workFolderOf(const fs::path& folder) { return (folder / "").parent_path().concat(".update"); }

/// The one word of a version file; empty when the file is anything else, such as a hotspot's log-in page.
std::string versionIn(const std::string& text) {
    std::string word, rest;
    // The second word is read only to prove there is none: "1.4.2" and a line break give "1.4.2",
    // while "1.4 beta" gives an empty string.
    std::istringstream(text) >> word >> rest;
    // Takes an unsigned char because `std::isalnum` is undefined for negative values, which bytes
    // above 127 may be as plain char.
    const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    return rest.empty() && std::ranges::all_of(word, belongs) ? word : "";
}

/// What a run tells the game's thread.
using Report = std::function<void(const Callbacks&)>;

/// One run of the updater. It lives on a worker thread and shares nothing with the game's.
struct Update {
    http::Request versionRequest;
    http::Request packageRequest;
    fs::path folder;
    // Copied in by `start`, so that the worker need not read the settings.
    std::string installedVersion;
    std::stop_token stop{};
    std::function<void(Report)> report{};

    // Each path that returns has sent exactly one final report, a success or an error.
    void operator()() {
        const auto version = fetchVersion();
        if (version.empty()) return fail(Error::network);
        // Only equality counts, not order: with 1.2 stored, a server that offers 1.1 gets it
        // installed.
        if (version == installedVersion) return fail(Error::noNewVersion);

        const auto workFolder = workFolderOf(folder);
        std::error_code ignored;
        if (!clearWorkFolder(workFolder, folder)) return fail(Error::storage);
        // A folder that could not be made shows up later: the archive does not open, and
        // `fetchAndInstall` returns a storage error.
        fs::create_directories(workFolder, ignored);
        const auto error = fetchAndInstall(workFolder, version);
        clearWorkFolder(workFolder, folder);
        if (error) return fail(*error);
        // Settles before `onSuccess`, so the callback already finds the new version stored. The
        // folder is copied because the run may be gone when this is called.
        report([folder = folder](const Callbacks& callbacks) {
            PackageUpdater::settle(folder);
            if (callbacks.onSuccess) callbacks.onSuccess();
        });
    }

    std::string fetchVersion() const {
        const auto response = http::transfer(versionRequest, {.sizeLimit = largestVersionFile, .stop = stop});
        if (!response.ok) log::warning("The version file did not arrive: {}", response.error);
        return response.ok ? versionIn(response.body) : "";
    }

    std::optional<Error> fetchAndInstall(const fs::path& workFolder, const std::string& version) const {
        const auto archive = workFolder / "package.zip";
        std::ofstream file(archive, std::ios::binary);
        // No percentage equals -1, so the first one is reported even when it is 0.
        int reported = -1;
        const auto showProgress = [&](int percent) {
            // Pieces that leave the percentage as it was send nothing to the game's thread.
            if (std::exchange(reported, percent) == percent) return;
            report([percent](const Callbacks& callbacks) {
                if (callbacks.onProgress) callbacks.onProgress(percent);
            });
        };
        const auto write = [&](std::string_view piece) { return file.write(piece.data(), std::ssize(piece)).good(); };
        const auto showDownload = [&](std::int64_t received, std::int64_t total) {
            // With 50 of 200 bytes received this gives 50 * 80 / 200 = 20. The bar stays at 0
            // while the total is unknown.
            showProgress(total > 0 ? static_cast<int>(std::min(received, total) * downloadShare / total) : 0);
        };
        const auto response = http::transfer(
            packageRequest, {.sizeLimit = largestPackage, .sink = write, .onProgress = showDownload, .stop = stop});
        // Asked before the response, because a piece that could not be written also ends the
        // transfer and would otherwise pass for a network error.
        if (!file.flush()) return Error::storage;
        if (!response.ok) {
            log::warning("The package did not arrive: {}", response.error);
            return Error::network;
        }
        file.close();
        const auto showInstall = [&](std::int64_t done, std::int64_t total) {
            // After 3 of 4 steps this gives 80 + 3 * 20 / 4 = 95. `total` must be above 0.
            showProgress(downloadShare + static_cast<int>(done * (100 - downloadShare) / total));
        };
        if (!installPackage({.archive = archive,
                             .workFolder = workFolder,
                             .folder = folder,
                             .version = version,
                             .stop = stop,
                             .onStep = showInstall})) {
            return Error::badPackage;
        }
        return std::nullopt;
    }

    void fail(Error error) const {
        report([error](const Callbacks& callbacks) {
            if (callbacks.onError) callbacks.onError(error);
        });
    }
};

}  // namespace

PackageUpdater::PackageUpdater(fs::path storageFolder, std::chrono::seconds connectTimeout, Callbacks callbacks)
    : storageFolder(std::move(storageFolder)),
      connectTimeout(connectTimeout),
      callbacks(std::make_shared<Callbacks>(std::move(callbacks))) {}

// The stop request comes first to keep the wait short, and the wait comes before settling so that
// no run is still at work in the folder.
PackageUpdater::~PackageUpdater() {
    stop.request_stop();
    runs.cancelAndWait();
    settle(storageFolder);
}

void PackageUpdater::start(const std::string& versionUrl, const std::string& packageUrl) {
    stop.request_stop();
    runs.cancel(run);
    // A stop source stays stopped once asked, so the new run needs a fresh one or it would end at
    // once.
    stop = {};
    // A package that an earlier run installed but could not report.
    settle(storageFolder);
    const auto tell = [callbacks = callbacks](const Report& report) {
        if (report) return report(*callbacks);
        // A run that broke off by throwing, short of memory or room, ends as one that could not store the package.
        if (callbacks->onError) callbacks->onError(Error::storage);
    };
    // `storedVersion` is read after `settle`, so a package put in place a moment ago counts as
    // installed and is not downloaded again.
    run = runs.runGiving<Report>(
        [update = Update{.versionRequest = {.url = versionUrl, .connectTimeout = connectTimeout},
                         .packageRequest = {.url = packageUrl, .connectTimeout = connectTimeout},
                         .folder = storageFolder,
                         .installedVersion = storedVersion(),
                         .stop = stop.get_token()}](const std::function<void(Report)>& give) mutable {
            update.report = give;
            update();
        },
        tell);
}

void PackageUpdater::settle(const fs::path& storageFolder) {
    settlePackage(workFolderOf(storageFolder), storageFolder, [](const std::string& version) {
        settings::setString(versionKey, version);
        settings::flush();
    });
}

std::string PackageUpdater::storedVersion() { return settings::getString(versionKey); }

// The next start then compares with an empty version, which no valid version file equals, and so
// installs whatever the server offers.
void PackageUpdater::forgetVersion() {
    settings::erase(versionKey);
    settings::flush();
}

}  // namespace kestal
