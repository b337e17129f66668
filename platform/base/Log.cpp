/*
 * Sends each line either to the observer or to the coloured console, one at a time under a single
 * lock.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace kestal::log {
namespace {

struct Destination {
    Destination() { console.set_pattern("%T.%e %^%l%$ %v"); }

    std::mutex mutex;
    // This sink does no locking of its own; `mutex` guards it.
    spdlog::logger console{"kestal", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, const std::string&)> observer;
};

Destination& destination() {
    // Never destroyed, so that lines can still be written while other statics are being destroyed.
    static auto& instance = *new Destination;
    return instance;
}

}  // namespace

void write(Level level, const std::string& line) {
    auto& to = destination();
    const std::lock_guard lock(to.mutex);
    // The observer runs with the lock held, so it must not write to the log itself.
    if (to.observer) return to.observer(level, line);
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    to.console.log(levels[static_cast<int>(level)], spdlog::string_view_t(line));
}

void divert(std::function<void(Level, const std::string&)> observer) {
    const std::lock_guard lock(destination().mutex);
    destination().observer = std::move(observer);
}

}  // namespace kestal::log
