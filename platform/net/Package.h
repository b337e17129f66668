// Installing a downloaded ZIP package, whatever is in it, without harm to what is installed.
//
// A package goes in whole or not at all, also when the process is killed on the way. Its files are unpacked into a
// work folder beside the installed one, made durable with one sync, and then committed: a journal in the work folder
// names the version and where each file goes. Only then are the files renamed into place. Whatever finds a journal
// (the next start, or the next install) finishes those renames; whatever finds a work folder without one drops it.
// The version is kept by the caller, and the journal is forgotten only once it has been kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

namespace kestal {

struct PackageInstall {
    std::filesystem::path archive;
    /// Beside `folder`, on its file system, and holding nothing else of value: what is in it may be removed.
    std::filesystem::path workFolder;
    std::filesystem::path folder;
    std::string version;
    std::stop_token stop{};
    /// After each file unpacked, after the commit and after each file renamed into place, on the installing thread.
    std::function<void(std::int64_t done, std::int64_t total)> onStep{};
};

/// Unpacks all of the archive and renames each file to its place in the folder. A package that is broken, expands
/// absurdly or reaches outside the folder is logged and changes no file. False when nothing was committed, or when
/// the renames of a committed package failed, which leaves them to `settlePackage`.
bool installPackage(const PackageInstall& install);

/// Finishes the renames of a committed package, has `keepVersion` store its version, then forgets it; drops a work
/// folder that holds no committed package. False only when a committed package cannot be finished yet; it is tried
/// again the next time.
bool settlePackage(const std::filesystem::path& workFolder, const std::filesystem::path& folder,
                   const std::function<void(const std::string& version)>& keepVersion);

/// Empties the work folder for an install, except for a committed package, whose renames are finished first. False
/// when they cannot be.
bool clearWorkFolder(const std::filesystem::path& workFolder, const std::filesystem::path& folder);

}  // namespace kestal
