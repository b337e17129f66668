// The writable folder that holds unpacked update packages and the working copy of the static database.
#pragma once

#include <string>

namespace kestal {

std::string downloadDir();

/// Creates the folder if need be, and copies the packaged database into it unless a copy is there.
void createDownloadedDir();
/// The same, without a word in the log: the update screen's, for its clearing.
void createDownloadedDirQuietly();

/// Lets the folder's files win over the packaged ones.
void searchDownloadsFirst();

}  // namespace kestal
