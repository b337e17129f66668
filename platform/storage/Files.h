// Finding and reading the game's files: downloaded ones through the search paths, then the packaged ones.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestal::files {

/// Names the folder of packaged files and the player's data folder, which is created. Empties the search paths.
void setUp(const std::filesystem::path& packaged, const std::filesystem::path& writable);

/// The player's data folder, ending in a separator.
const std::string& writablePath();

/// The folders that are tried, in order, before the packaged files.
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> paths);

/// Whether `name` stays below whichever folder it is appended to: relative, with no ".." and no NUL.
bool staysInside(std::string_view name);

/// The full path of the first file of that name; empty when there is none or the name would leave its folder.
std::string find(std::string_view name);

/// The full path of the packaged file, whatever has been downloaded; empty when there is none.
std::string findPackaged(std::string_view name);

/// The content of the file that `find` yields.
std::optional<std::string> read(std::string_view name);

/// The whole content of a regular file of a sane size; none for anything else.
std::optional<std::string> readPath(const std::filesystem::path& path);

/// Writes aside and renames, so that `path` holds either its old or its whole new content.
bool replace(const std::filesystem::path& path, std::string_view content);

}  // namespace kestal::files
