// The order in which the things on a battlefield are drawn: what is lower on the map is nearer.
#pragma once

#include "battle/field/Arithmetic.h"

namespace kestal::depth {

/// Within a unit.
constexpr int shadow = -1;

// Among the units. The fallen lie beneath the living, and missiles fly over them all.
inline int placed(Vec2 at) { return truncated(at.x + 1000 - at.y); }
inline int moving(Vec2 at) { return truncated(2000 - at.y); }
inline int fallen(Vec2 at) { return truncated(1000 - at.y); }
constexpr int missile = 10000;

// On the tile map.
constexpr int layers = 1;
constexpr int gestures = 99999999;

}  // namespace kestal::depth
