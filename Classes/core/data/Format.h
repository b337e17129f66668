// Fills the printf-style patterns that the database holds. A package can replace them, so printf never sees one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kestal {

using FormatArgument = std::variant<int, double, std::string_view>;

/// "%d" and "%i" take an int, "%f" and "%.1f" a double, "%s" a text, each the next argument in turn; "%%" is a percent
/// sign. Numbers may have a width of one digit, as in "%02d". Any other conversion, one that does not suit the next
/// argument and one for which none is left all stay as they are written.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace kestal
