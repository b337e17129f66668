// The folder is read anew each time, so a package can be added while the server runs.
#include "store/Packages.h"

#include <algorithm>

#include "rules/StaticData.h"

namespace kestal::server {
namespace {

// Versions are compared number by number, so "1.10.0" is newer than "1.9.0", which plain text
// would order the other way. "1.2" comes before "1.2.0", being its shorter beginning.
std::vector<int> numbersOf(const std::string& version) { return splitNumbers(version, '.'); }

bool isVersion(const std::string& text) { return text.find_first_not_of("0123456789.") == text.npos; }

}  // namespace

Packages::Packages(std::filesystem::path folder) : path(std::move(folder)) {
    std::filesystem::create_directories(path);
}

std::vector<Packages::Package> Packages::newerThan(const std::string& version) const {
    std::vector<Package> packages;
    std::error_code folderGone;
    // With an error code given, a folder that cannot be opened yields no files instead of an
    // exception, and the list stays empty.
    for (const auto& file : std::filesystem::directory_iterator(path, folderGone)) {
        const std::string name = file.path().stem();
        if (!file.is_regular_file() || file.path().extension() != ".zip" || !isVersion(name)) continue;
        if (numbersOf(name) > numbersOf(version)) packages.push_back({name, file.path().filename(), file.file_size()});
    }
    std::ranges::sort(packages, {}, [](const Package& package) { return numbersOf(package.version); });
    return packages;
}

bool Packages::has(const std::string& version) const {
    // The match is on the text of the version, not on its numbers: "1.2.0" does not find a file
    // named "1.02.0.zip".
    return std::ranges::count(newerThan(""), version, &Package::version) > 0;
}

}  // namespace kestal::server
