// Between UTF-8 text and its characters.
#pragma once

#include <string>
#include <string_view>

namespace kestal::utf8 {

/// A byte that belongs to no valid character reads as U+FFFD.
std::u32string decode(std::string_view text);

std::string encode(std::u32string_view characters);

}  // namespace kestal::utf8
