/*
 * Prepares the writable folder and puts it at the head of the search paths. The database is copied
 * in only when it is missing, so a copy already there outlives later launches. Errors in creating
 * the folder or testing for a file are dropped rather than thrown.
 */
#include "core/app/DownloadFolder.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"
#include "storage/Files.h"

namespace kestal {
namespace {

std::string databaseCopy() { return downloadDir() + "/" + databaseFile; }

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void copyPackagedDatabase() {
    if (const auto packaged = files::readPath(files::findPackaged(databaseFile))) {
        files::replace(databaseCopy(), *packaged);
    }
}

/// Never over a copy that is there already.
void copyAndroidDB() {
    const std::string target = databaseCopy();
    log::info("-------------------------------------{}/KestalData.db", downloadDir());
    log::info("{} copy front={}", target, exists(target));
    if (!exists(target)) copyPackagedDatabase();
    log::info("{} copy back={}", target, exists(target));
}

void makeDownloadDir() {
    std::error_code ignored;
    std::filesystem::create_directory(downloadDir(), ignored);
}

}  // namespace

// No separator is added, so this relies on `writablePath` ending in one.
std::string downloadDir() { return files::writablePath() + "tmpdir"; }

void createDownloadedDir() {
    makeDownloadDir();
    copyAndroidDB();
}

void createDownloadedDirQuietly() {
    makeDownloadDir();
    if (!exists(databaseCopy())) copyPackagedDatabase();
}

void searchDownloadsFirst() {
    auto paths = files::searchPaths();
    for (const auto& path : paths) log::info("收索路径={}  == path={}", path, downloadDir());
    // Erasing before inserting leaves a single entry, at the front, however often this is called.
    std::erase(paths, downloadDir());
    paths.insert(paths.begin(), downloadDir());
    files::setSearchPaths(std::move(paths));
}

}  // namespace kestal
