// What the two bridges share: calling the application's Java class and reading its answers.
#pragma once

#include <optional>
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

/// The named members of a JSON object, in that order. When one is absent or no text, logs that `callback` got bad
/// data (but not the data, which may hold a session) and yields nothing.
std::optional<std::vector<std::string>> readAnswer(const char* callback, const std::string& json,
                                                   const std::vector<const char*>& names);

}  // namespace kestal::bridge
