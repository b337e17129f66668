// The small words of reading a request's head, which the front and the package answers share.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kestal::server {

inline constexpr std::string_view lineEnd = "\r\n";
inline constexpr std::string_view spaces = " \t";

/// Equal but for the case of their letters, as HTTP's names, codings and units are.
inline bool sameWord(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

/// Without the spaces before it, nor any of `atEnd` after it.
inline std::string_view trimmed(std::string_view text, std::string_view atEnd = spaces) {
    const auto first = text.find_first_not_of(spaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(atEnd) + 1 - first);
}

}  // namespace kestal::server
