#include "core/app/DownloadFolder.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"
#include "storage/Files.h"

namespace kestal {
namespace {

void copyAndroidDB() {
    const std::string target = downloadDir() + "/" + databaseFile;
    std::error_code error;
    const auto exists = [&] { return std::filesystem::exists(target, error); };
    log::info("-------------------------------------{}/KestalData.db", downloadDir());
    log::info("{} copy front={}", target, exists());
    if (!exists()) {
        if (const auto packaged = files::readPath(files::findPackaged(databaseFile))) files::replace(target, *packaged);
    }
    log::info("{} copy back={}", target, exists());
}

}  // namespace

std::string downloadDir() { return files::writablePath() + "tmpdir"; }

void createDownloadedDir() {
    std::error_code ignored;
    std::filesystem::create_directory(downloadDir(), ignored);
    copyAndroidDB();
}

void searchDownloadsFirst() {
    auto paths = files::searchPaths();
    for (const auto& path : paths) log::info("收索路径={}  == path={}", path, downloadDir());
    std::erase(paths, downloadDir());
    paths.insert(paths.begin(), downloadDir());
    files::setSearchPaths(std::move(paths));
}

}  // namespace kestal
