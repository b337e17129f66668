#include "net/Package.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "base/Log.h"
#include "base/Owned.h"
#include "storage/Files.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t mostEntries = 50'000;

// A package may unpack to `freeAllowance` plus `mostExpansion` times its own size, and never beyond `largestContent`.
constexpr std::uintmax_t freeAllowance = 16 << 20;
constexpr std::uintmax_t mostExpansion = 50;
constexpr std::uintmax_t largestContent = 1 << 30;

/// Where each file belongs, relative to the folder, and where it waits meanwhile.
using Unpacked = std::map<fs::path, fs::path>;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

bool isLinkOrDevice(zip_t* zip, zip_uint64_t index) {
    constexpr int unixModeShift = 16;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    const auto kind = (attributes >> unixModeShift) & S_IFMT;
    return system == ZIP_OPSYS_UNIX && kind != 0 && kind != S_IFREG && kind != S_IFDIR;
}

/// Counts the bytes that really come out, since the sizes an archive declares may be lies.
std::string readEntry(zip_t* zip, zip_uint64_t index, std::uintmax_t limit, const std::stop_token& stop) {
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(zip, index, 0));
    require(entry != nullptr, "an entry cannot be opened");
    std::string content;
    std::array<char, 64 << 10> buffer;
    while (const auto count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        require(count > 0, "an entry is corrupt");
        require(content.size() + count <= limit, "it expands absurdly");
        require(!stop.stop_requested(), "the update was cancelled");
        content.append(buffer.data(), count);
    }
    return content;
}

Unpacked unpack(const fs::path& archive, const fs::path& workFolder, const std::stop_token& stop) {
    const Owned<zip_t, zip_discard> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr));
    require(zip != nullptr, "it is no whole ZIP archive");
    const auto count = zip_get_num_entries(zip.get(), 0);
    require(count <= mostEntries, "it has too many entries");
    auto allowance = std::min(freeAllowance + mostExpansion * fs::file_size(archive), largestContent);
    Unpacked unpacked;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        require(name && files::staysInside(name) && !isLinkOrDevice(zip.get(), index), "an entry leads outside");
        const auto place = fs::path(name).lexically_normal();
        if (!place.has_filename()) continue;  // Folders are made as their files need them.
        const auto content = readEntry(zip.get(), index, allowance, stop);
        allowance -= content.size();
        unpacked[place] = workFolder / std::to_string(index);
        require(files::replace(unpacked[place], content), "an entry cannot be written");
    }
    return unpacked;
}

bool isAbsentOr(fs::file_type wanted, const fs::path& path) {
    const auto type = fs::symlink_status(path).type();
    return type == fs::file_type::not_found || type == wanted;
}

/// Rules out whatever could stop the renaming half-way or lead it through a link.
void prepareWay(const Unpacked& unpacked, const fs::path& folder) {
    for (const auto& [place, waiting] : unpacked) {
        const auto complaint = "something is in the way of " + place.string();
        for (auto parent = place.parent_path(); !parent.empty(); parent = parent.parent_path()) {
            require(!unpacked.contains(parent) && isAbsentOr(fs::file_type::directory, folder / parent), complaint);
        }
        fs::create_directories((folder / place).parent_path());
        require(isAbsentOr(fs::file_type::regular, folder / place), complaint);
    }
}

}  // namespace

bool installPackage(const fs::path& archive, const fs::path& workFolder, const fs::path& folder,
                    const std::stop_token& stop) {
    try {
        const auto unpacked = unpack(archive, workFolder, stop);
        prepareWay(unpacked, folder);
        for (const auto& [place, waiting] : unpacked) fs::rename(waiting, folder / place);
        return true;
    } catch (const std::runtime_error& error) {
        log::warning("The package is not installed: {}", error.what());
        return false;
    }
}

}  // namespace kestal
