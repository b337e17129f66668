#include "net/Package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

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

constexpr auto journalName = "journal";
/// Well below what a whole read accepts, so that a journal once written can always be read back.
constexpr std::size_t largestJournal = 16 << 20;
constexpr auto waitingName = "files";

/// One work folder at a time: an install that commits and renames, and one that finishes or forgets what an earlier
/// one committed, never meet.
std::mutex& workFolderGuard() {
    static std::mutex guard;
    return guard;
}

/// What a package puts where: each file, relative to the folder, and its name in the work folder's waiting room.
struct Journal {
    std::string version;
    std::map<fs::path, std::string> moves;
};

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

/// Written without a sync of its own: the whole package is synced at once before it is committed.
void writeWaiting(const fs::path& path, const std::string& content) {
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
    require(file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                std::fflush(file.get()) == 0,
            "an entry cannot be written");
}

/// The files of the archive by their place, after every name has been checked and before anything is unpacked.
std::map<fs::path, zip_uint64_t> placesIn(zip_t* zip) {
    const auto count = zip_get_num_entries(zip, 0);
    require(count <= mostEntries, "it has too many entries");
    std::map<fs::path, zip_uint64_t> places;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip, index, 0);
        require(name && files::staysInside(name) && !isLinkOrDevice(zip, index), "an entry leads outside");
        const auto place = fs::path(name).lexically_normal();
        if (place.has_filename()) places[place] = index;  // Folders are made as their files need them.
    }
    return places;
}

bool isAbsentOr(fs::file_type wanted, const fs::path& path) {
    const auto type = fs::symlink_status(path).type();
    return type == fs::file_type::not_found || type == wanted;
}

/// Rules out whatever could stop the renaming half-way or lead it through a link.
void prepareWay(const Journal& journal, const fs::path& folder) {
    for (const auto& [place, waiting] : journal.moves) {
        const auto complaint = "something is in the way of " + place.string();
        for (auto parent = place.parent_path(); !parent.empty(); parent = parent.parent_path()) {
            require(!journal.moves.contains(parent) && isAbsentOr(fs::file_type::directory, folder / parent),
                    complaint);
        }
        fs::create_directories((folder / place).parent_path());
        require(isAbsentOr(fs::file_type::regular, folder / place), complaint);
    }
}

/// What the folder's file system has been given reaches the disk: one sync for all the files, not one for each.
void syncAll(const fs::path& workFolder, bool wholeFileSystem) {
    const int descriptor = open(workFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(descriptor >= 0, "the work folder cannot be opened");
    const bool synced = wholeFileSystem ? syncfs(descriptor) == 0 : fsync(descriptor) == 0;
    close(descriptor);
    require(synced, "the unpacked files cannot be synced");
}

std::string textOf(const Journal& journal) {
    std::string text = journal.version;
    text += '\0';
    for (const auto& [place, waiting] : journal.moves) {
        text += waiting + '\0' + place.string() + '\0';
    }
    return text;
}

/// None when there is no journal; a journal that cannot be read whole is taken for none.
std::optional<Journal> readJournal(const fs::path& workFolder) {
    const auto text = files::readPath(workFolder / journalName);
    if (!text) return std::nullopt;
    std::vector<std::string> fields;
    for (std::size_t start = 0, end; (end = text->find('\0', start)) != text->npos; start = end + 1) {
        fields.push_back(text->substr(start, end - start));
    }
    if (fields.size() % 2 != 1) return std::nullopt;
    Journal journal{.version = fields[0], .moves = {}};
    for (std::size_t field = 1; field < fields.size(); field += 2) {
        if (!files::staysInside(fields[field]) || !files::staysInside(fields[field + 1])) return std::nullopt;
        journal.moves[fields[field + 1]] = fields[field];
    }
    return journal;
}

/// The commit: from here on the package is installed, whatever stops the renames. Its files are on the disk before
/// the journal that names them.
void commit(const fs::path& workFolder, const Journal& journal) {
    const auto text = textOf(journal);
    require(text.size() <= largestJournal, "its names are too long");
    syncAll(workFolder, true);
    require(files::replace(workFolder / journalName, text), "the journal cannot be written");
    syncAll(workFolder, false);
}

/// Renames what still waits; a file that no longer waits was renamed before. Throws when a rename fails.
void finishMoves(const fs::path& workFolder, const fs::path& folder, const Journal& journal,
                 const std::function<void()>& onMove = {}) {
    for (const auto& [place, waiting] : journal.moves) {
        const auto from = workFolder / waitingName / waiting;
        if (fs::exists(from)) {
            fs::create_directories((folder / place).parent_path());
            fs::rename(from, folder / place);
        }
        if (onMove) onMove();
    }
}

/// Whether a committed package that was there has all its files in place; true when there was none.
bool finishCommitted(const fs::path& workFolder, const fs::path& folder, std::optional<Journal>& journal) {
    journal = readJournal(workFolder);
    if (!journal) return true;
    try {
        finishMoves(workFolder, folder, *journal);
        return true;
    } catch (const fs::filesystem_error& error) {
        log::warning("The installed package cannot be finished yet: {}", error.what());
        return false;
    }
}

Journal unpack(const PackageInstall& install, std::int64_t& done, std::int64_t& total) {
    const Owned<zip_t, zip_discard> zip(zip_open(install.archive.c_str(), ZIP_RDONLY, nullptr));
    require(zip != nullptr, "it is no whole ZIP archive");
    const auto places = placesIn(zip.get());
    total = 2 * std::ssize(places) + 1;
    auto allowance = std::min(freeAllowance + mostExpansion * fs::file_size(install.archive), largestContent);
    const auto waitingRoom = install.workFolder / waitingName;
    fs::create_directories(waitingRoom);
    Journal journal{.version = install.version, .moves = {}};
    for (const auto& [place, index] : places) {
        const auto content = readEntry(zip.get(), index, allowance, install.stop);
        allowance -= content.size();
        journal.moves[place] = std::to_string(index);
        writeWaiting(waitingRoom / journal.moves[place], content);
        if (install.onStep) install.onStep(++done, total);
    }
    return journal;
}

}  // namespace

bool installPackage(const PackageInstall& install) {
    std::int64_t done = 0, total = 0;
    const auto step = [&] {
        if (install.onStep) install.onStep(++done, total);
    };
    try {
        const auto journal = unpack(install, done, total);
        const std::scoped_lock guard(workFolderGuard());
        prepareWay(journal, install.folder);
        require(!install.stop.stop_requested(), "the update was cancelled");
        commit(install.workFolder, journal);
        step();
        try {
            finishMoves(install.workFolder, install.folder, journal, step);
        } catch (const fs::filesystem_error& error) {
            log::warning("The package is installed but not yet in place: {}", error.what());
            return false;
        }
        return true;
    } catch (const std::runtime_error& error) {
        log::warning("The package is not installed: {}", error.what());
        return false;
    }
}

bool settlePackage(const fs::path& workFolder, const fs::path& folder,
                   const std::function<void(const std::string& version)>& keepVersion) {
    const std::scoped_lock guard(workFolderGuard());
    std::optional<Journal> journal;
    if (!finishCommitted(workFolder, folder, journal)) return false;
    if (journal) keepVersion(journal->version);
    std::error_code ignored;
    fs::remove_all(workFolder, ignored);
    return true;
}

bool clearWorkFolder(const fs::path& workFolder, const fs::path& folder) {
    const std::scoped_lock guard(workFolderGuard());
    std::optional<Journal> journal;
    if (!finishCommitted(workFolder, folder, journal)) return false;
    std::error_code ignored;
    if (!journal) {
        fs::remove_all(workFolder, ignored);
        return true;
    }
    for (const auto& entry : fs::directory_iterator(workFolder, ignored)) {
        if (entry.path().filename() != journalName) fs::remove_all(entry.path(), ignored);
    }
    return true;
}

}  // namespace kestal
