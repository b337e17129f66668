// The sums of a battle. They are done in single precision, on which the stages are balanced, and never overflow.
#pragma once

#include <numbers>

#include "base/Geometry.h"
#include "core/ui/Numbers.h"

namespace kestal {

/// Chances, coefficients and most skill values are counted in parts of this.
constexpr int wholeShare = 10000;

constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;

constexpr float shareOf(int tenThousandths) { return static_cast<float>(tenThousandths) / wholeShare; }

constexpr float secondsOf(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

/// Towards zero, and to the nearest int when it is beyond them all.
constexpr int truncated(float value) {
    constexpr float limit = 0x1p31f;
    return value >= limit ? INT_MAX : value > -limit ? static_cast<int>(value) : INT_MIN;
}

constexpr int statAtLevel(int initial, int perLevel, int level) {
    return saturated(initial + perLevel * (std::int64_t{level} - 1));
}

inline bool areWithin(Vec2 a, Vec2 b, int distance) { return a.distanceTo(b) <= static_cast<float>(distance); }

}  // namespace kestal
