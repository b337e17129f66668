#include "java/Utf16.h"

#include <iconv.h>

#include <bit>

namespace kestal::java {
namespace {

constexpr auto utf8 = "UTF-8";
constexpr auto utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

/// No unit of either encoding becomes more units than this in the other.
constexpr std::size_t mostGrowth = 3;

template <class To, class From>
std::basic_string<To> convert(const char* to, const char* from, std::basic_string_view<From> text) {
    std::basic_string<To> result(text.size() * mostGrowth, To{});
    auto* in = reinterpret_cast<char*>(const_cast<From*>(text.data()));
    auto* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = text.size() * sizeof(From);
    std::size_t outLeft = result.size() * sizeof(To);
    const iconv_t converter = iconv_open(to, from);
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        in += sizeof(From);
        inLeft -= sizeof(From);
    }
    iconv_close(converter);
    result.resize(result.size() - outLeft / sizeof(To));
    return result;
}

}  // namespace

std::u16string toUtf16(std::string_view text) { return convert<char16_t>(utf16, utf8, text); }

std::string toUtf8(std::u16string_view text) { return convert<char>(utf8, utf16, text); }

}  // namespace kestal::java
