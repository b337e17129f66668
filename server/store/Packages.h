// The update packages in the data folder: files named "<version>.zip", such as "1.2.0.zip".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestal::server {

class Packages {
public:
    struct Package {
        std::string version;
        std::string fileName;
        uintmax_t bytes;
    };

    /// Creates the folder.
    explicit Packages(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return path; }
    /// Oldest first.
    std::vector<Package> newerThan(const std::string& version) const;
    bool has(const std::string& version) const;

private:
    std::filesystem::path path;
};

}  // namespace kestal::server
