// What the file-reading targets share: the packaged content, and a folder of their own that is searched first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Ref.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace kestal::fuzz {

/// A folder that lasts as long as the process, searched before the packaged files.
inline const std::filesystem::path& downloads() {
    // Never destroyed, so that it is still there to be removed when the fuzzer ends the process.
    static const auto& folder = *new std::filesystem::path([] {
        std::string pattern = std::filesystem::temp_directory_path() / "kestal-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()));
    }());
    static const int removed = std::atexit([] { std::filesystem::remove_all(folder); });
    static_cast<void>(removed);
    return folder;
}

/// Quiet unless KESTAL_FUZZ_LOG is set, in a window of the layouts' size.
inline void setUpGame() {
    if (!std::getenv("KESTAL_FUZZ_LOG")) log::divert([](log::Level, const std::string&) {});
    files::setUp(KESTAL_RESOURCES, downloads() / "data");
    files::setSearchPaths({(downloads() / "search").string() + "/"});
    Director::getInstance()->setFrameSize({1136, 640});
    Director::getInstance()->setDesignResolution({1136, 640});
}

/// Puts the input where `files::find(name)` meets it first.
inline void offer(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const auto path = downloads() / "search" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kestal::fuzz
