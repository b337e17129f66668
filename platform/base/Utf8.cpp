/*
 * Converts by bit arithmetic, and `decode` checks each sequence before accepting it.
 */
#include "base/Utf8.h"

#include <bit>

namespace kestal::utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading one bits give the length: none means a single byte, 0xe2 has three. Exactly
        // one marks a continuation byte, which cannot lead.
        const std::size_t ones = std::countl_one(lead), length = ones == 0 ? 1 : ones;
        bool valid = ones != 1 && length <= 4 && at + length <= text.size();
        char32_t character = lead & (0x7f >> ones);
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (text[at + i] & 0xc0) == 0x80;
            character = character << 6 | (text[at + i] & 0x3f);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF: 0xc0 0x80 decodes to 0,
        // below the 0x80 that two bytes require.
        valid = valid && character >= smallestOfLength[length] && character <= 0x10ffff &&
                (character < 0xd800 || character > 0xdfff);
        characters += valid ? character : U'\ufffd';
        // After a failure only one byte is skipped, so a valid character right behind it is still
        // found.
        at += valid ? length : 1;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr int leadMark[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC passes two of the three limits, so two bytes follow the lead.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMark[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return text;
}

}  // namespace kestal::utf8
