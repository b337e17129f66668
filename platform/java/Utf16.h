// Texts cross JNI as UTF-16, because its own "UTF" functions corrupt the characters beyond U+FFFF.
// Both directions leave out what is not well formed.
#pragma once

#include <string>
#include <string_view>

namespace kestal::java {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

}  // namespace kestal::java
