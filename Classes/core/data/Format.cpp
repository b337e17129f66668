/*
 * Walks a pattern once from left to right, replacing each conversion that suits the next argument
 * and copying the rest. `parse` reads the shape of a conversion and `fill` decides whether the
 * argument's type fits it. Only a successful fill uses up the argument.
 */
#include "core/data/Format.h"

#include <fmt/core.h>

#include <optional>

namespace kestal {
namespace {

constexpr int defaultPrecision = 6;

struct Conversion {
    bool zeroPadded = false;
    int width = 0;
    std::optional<int> precision;
    char letter = '\0';
    size_t length = 0;
};

/// `text` begins with a percent sign.
Conversion parse(std::string_view text) {
    size_t position = 1;
    const auto next = [&] { return position < text.size() ? text[position] : '\0'; };
    const auto skip = [&](char wanted) { return next() == wanted && ++position; };
    // Takes one digit at most. "%12d" therefore yields width 1 and the letter '2', which `fill`
    // refuses, so the text stays as written.
    const auto digit = [&] { return next() >= '0' && next() <= '9' ? text[position++] - '0' : 0; };

    Conversion conversion;
    conversion.zeroPadded = skip('0');
    conversion.width = digit();
    if (skip('.')) conversion.precision = digit();
    conversion.letter = next();
    // For "%02d" the letter is at position 3 and the length is 4. For a lone "%" the length
    // exceeds the text, but the letter is then '\0', which never fills, so that length is not
    // used.
    conversion.length = position + 1;
    return conversion;
}

template <class Number>
std::string padded(const Conversion& conversion, Number number, const std::string& style) {
    // A width of 0 means none was given and is left out. "%02d" with 7 becomes "{:02d}" and gives
    // "07".
    const auto width =
        conversion.width > 0 ? (conversion.zeroPadded ? "0" : "") + std::to_string(conversion.width) : "";
    return fmt::format(fmt::runtime("{:" + width + style + "}"), number);
}

std::optional<std::string> fill(const Conversion& conversion, const FormatArgument& argument) {
    const char letter = conversion.letter;
    // The variant's type must match exactly: an int is not converted for "%f".
    if (auto* real = std::get_if<double>(&argument); real && letter == 'f') {
        return padded(conversion, *real, fmt::format(".{}f", conversion.precision.value_or(defaultPrecision)));
    }
    // From here on a precision rules the conversion out, so "%.2d" and "%.3s" stay as written.
    if (conversion.precision) return std::nullopt;
    if (auto* integer = std::get_if<int>(&argument); integer && (letter == 'd' || letter == 'i')) {
        return padded(conversion, *integer, "d");
    }
    if (auto* text = std::get_if<std::string_view>(&argument); text && letter == 's' && conversion.width == 0) {
        return std::string(*text);
    }
    return std::nullopt;
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    auto argument = arguments.begin();
    while (!pattern.empty()) {
        if (pattern.front() == '%' && argument != arguments.end()) {
            const Conversion conversion = parse(pattern);
            if (const auto filled = fill(conversion, *argument)) {
                result += *filled;
                pattern.remove_prefix(conversion.length);
                ++argument;
                continue;
            }
        }
        result += pattern.front();
        // "%%" loses both characters after one was copied. For a refused "%d" only the percent
        // sign goes here; the "d" follows as plain text, and the argument waits for the next
        // conversion.
        pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
    return result;
}

}  // namespace kestal
