// Where automatic casting puts a role skill.
#pragma once

#include <optional>

#include "battle/field/Side.h"

namespace kestal {

/// Nothing when the caster has no opponent left, or the place lies on the map's left or bottom edge.
std::optional<Vec2> autoAim(int skill, FormationType caster, float mapWidth);

}  // namespace kestal
