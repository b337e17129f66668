#include "storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace kestal::files {
namespace {

namespace fs = std::filesystem;

/// Far above any layout, map, frame list or settings file: a larger one, such as a sparse file that claims a terabyte,
/// is taken for one that cannot be read rather than let take all memory.
constexpr std::uintmax_t largestWholeRead = std::uintmax_t{64} << 20;

struct Folders {
    fs::path packaged;
    std::string writable;
    std::vector<std::string> search;
} folders;

std::string findIn(const fs::path& folder, std::string_view name) {
    std::error_code error;
    return staysInside(name) && fs::is_regular_file(folder / name, error) ? (folder / name).string() : "";
}

}  // namespace

void setUp(const fs::path& packaged, const fs::path& writable) {
    std::error_code error;
    fs::create_directories(writable, error);
    folders = {fs::absolute(packaged, error), (fs::absolute(writable, error) / "").string(), {}};
}

const std::string& writablePath() { return folders.writable; }

const std::vector<std::string>& searchPaths() { return folders.search; }

void setSearchPaths(std::vector<std::string> paths) { folders.search = std::move(paths); }

bool staysInside(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::string find(std::string_view name) {
    for (const auto& folder : folders.search) {
        if (auto path = findIn(folder, name); !path.empty()) return path;
    }
    return findPackaged(name);
}

std::string findPackaged(std::string_view name) { return findIn(folders.packaged, name); }

std::optional<std::string> read(std::string_view name) { return readPath(find(name)); }

std::optional<std::string> readPath(const fs::path& path) {
    std::error_code error;
    // A folder, a pipe or a device has no content to read whole, and a pipe nobody writes to would never end.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const auto size = fs::file_size(path, error);
    if (error || size > largestWholeRead) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool replace(const fs::path& path, std::string_view content) {
    const std::string aside = path.string() + ".new";
    std::FILE* file = std::fopen(aside.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(aside.c_str(), path.c_str()) == 0) return true;
    std::remove(aside.c_str());
    return false;
}

}  // namespace kestal::files
