// A folder for one test's files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kestal::test {

/// Starts empty and is removed with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kestal-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

}  // namespace kestal::test
