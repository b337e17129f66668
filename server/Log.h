// The server's log, on standard error: a line that cannot be written, whole or at once, is dropped, so that a full
// disk, a closed or slow reader never stops or ends the server.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace kestal::server {

/// Writes "kestal-server: <line>" and an end of line, cut to about a thousand characters.
void sayLine(std::string_view line) noexcept;

template <class... Values>
void say(fmt::format_string<Values...> format, Values&&... values) noexcept {
    try {
        sayLine(fmt::format(format, std::forward<Values>(values)...));
    } catch (...) {
        // No memory for the line, which is lost.
    }
}

}  // namespace kestal::server
