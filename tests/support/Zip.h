// Update packages made to order.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

#include "storage/Files.h"
#include "support/TempFolder.h"

namespace kestal::test {

// `zipOf` writes the entries to an archive in a temporary folder and returns its bytes; `kind`
// takes the file type bits of a Unix mode, so an entry can be a link as well.
struct ZipEntry {
    std::string name;
    std::string content{};
    zip_uint32_t kind = S_IFREG;
    zip_int32_t compression = ZIP_CM_DEFLATE;
};

/// The bytes of an archive with these entries, under exactly these names.
inline std::string zipOf(const std::vector<ZipEntry>& entries) {
    constexpr int unixModeShift = 16;
    const TempFolder folder;
    zip_t* zip = zip_open((folder / "package.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, kind, compression] : entries) {
        const auto index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        // The Unix mode sits in the upper half of the attributes: S_IFREG with S_IRWXU is 0x81C0,
        // stored as 0x81C00000.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (kind | S_IRWXU) << unixModeShift);
        zip_set_file_compression(zip, index, compression, 0);
    }
    // Only now is the content read and the file written, so `entries` must live until here.
    zip_close(zip);
    return files::readPath(folder / "package.zip").value();
}

}  // namespace kestal::test
