// Installing a downloaded ZIP package, whatever is in it, without harm to what is installed.
#pragma once

#include <filesystem>
#include <stop_token>

namespace kestal {

/// Unpacks all of `archive` into `workFolder`, then renames each file to its place in `folder`; both must lie on one
/// file system. A package that is broken, expands absurdly or reaches outside `folder` is logged and changes no file.
bool installPackage(const std::filesystem::path& archive, const std::filesystem::path& workFolder,
                    const std::filesystem::path& folder, const std::stop_token& stop);

}  // namespace kestal
