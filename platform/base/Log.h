// The log. Lines go to standard error; any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace kestal::log {

enum class Level { info, warning, missing };

void write(Level level, const std::string& line);

/// Hands every line to `observer` instead of printing it; an empty function goes back to printing.
void divert(std::function<void(Level, const std::string&)> observer);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something from outside was wrong (an answer, a package, a device) and the game goes on without it.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A layout, tag, picture, frame, map or sound is absent or broken. Fails the test that meets it.
template <class... Args>
void missing(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::missing, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kestal::log
