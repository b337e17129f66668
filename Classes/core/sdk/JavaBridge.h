// What the two bridges share: calling the application's Java class and reading its answers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestal::bridge {

/// The platform codes that the login server knows.
constexpr auto publisherPlatform = "VT";
constexpr auto regionalPlatform = "QN";

/// Logs a failure, but never the arguments.
void callJava(const std::string& method, const std::vector<std::string>& args = {});

/// The game's own way out, with or without its question.
void callExit(bool withConfirmation);

/// Replaces each name by the text of the JSON object's member of that name. When one is absent or no text, logs that
/// `callback` got bad data (but not the data, which may hold a session) and returns false.
bool lookUpMembers(const char* callback, const std::string& json, std::span<std::string> names);

/// The texts of the named members, in that order, or nothing.
template <class... Names>
auto readAnswer(const char* callback, const std::string& json, Names... names) {
    std::array<std::string, sizeof...(names)> members{names...};
    return lookUpMembers(callback, json, members) ? std::optional(members) : std::nullopt;
}

}  // namespace kestal::bridge
