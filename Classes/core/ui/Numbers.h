// Numbers as the screens show them.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace kestal {

/// The nearest int. Sums and products of the server's numbers are worked out in 64 bits and brought back with this.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

/// "3/10"
inline std::string fractionText(std::int64_t part, std::int64_t whole) { return fmt::format("{}/{}", part, whole); }

/// "1:2:5" for 3725 seconds.
inline std::string countdownText(int seconds) {
    return fmt::format("{}:{}:{}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace kestal
