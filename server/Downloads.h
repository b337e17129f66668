// The update packages as players download them: whole, or the one span of bytes that a Range asks for. The server
// reads these requests itself and sends the file as the player takes it, so they never reach the handlers' library.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Front.h"

namespace kestal::server {

/// What a Range asks of a file of that size.
struct Asked {
    enum class Kind {
        /// No Range, one in a unit other than bytes, one that cannot be read, or one of several parts.
        whole,
        span,
        /// No byte of the file lies in it.
        nothing,
    };
    Kind kind = Kind::whole;
    /// Of the span, both within the file.
    off_t first = 0;
    off_t last = 0;

    bool operator==(const Asked&) const = default;
};

Asked askedOf(std::string_view range, off_t size);

/// The answer to a GET or HEAD of a package under `path`, which is what the request asks for; nothing for any other
/// request.
std::optional<Reply> downloadAnswer(const std::string& request, std::string_view path,
                                    const std::filesystem::path& folder);

/// The request without its Range lines, which mean nothing to the routes that the library serves.
std::string withoutRange(std::string request);

}  // namespace kestal::server
