/*
 * Finds the spot for an automatically cast role skill: the opposing formations are scored by what
 * the skill looks for, the lowest score wins, and the spot is then shifted to suit the skill.
 */
#include "battle/field/AutoAim.h"

#include "battle/field/Formation.h"
#include "core/data/ContentIds.h"

namespace kestal {
namespace {

constexpr Vec2 besideFormation{120, 70};
constexpr float engineDistance = 200;
constexpr float decoyDistance = 250;

/// The opponent with the lowest score is chosen.
double scoreOf(Formation& opponent, int skill) {
    switch (skill) {
        case skillId::militia: return static_cast<double>(opponent.members.size());
        // The sign makes the leftmost enemy or the rightmost friend score lowest, which is the
        // formation furthest forward.
        case skillId::catapult: return opponent.currentPosition().x * (opponent.side == FormationEnemy ? 1 : -1);
        case skillId::decoy: return -static_cast<double>(opponent.getTotalAttack());
        default: return opponent.total;
    }
}

// Each goes the other way where the map ends.
float leftOf(float x, float distance) { return x - distance < 0 ? x + distance : x - distance; }
// On a map 2560 wide, 2400 moved by 200 would pass the edge and becomes 2200.
float rightOf(float x, float distance, float width) { return x + distance > width ? x - distance : x + distance; }

}  // namespace

std::optional<Vec2> autoAim(int skill, FormationType caster, float mapWidth) {
    const auto& opponents = Formation::ofSide(opposite(caster));
    // Must come before the search, since std::ranges::min needs at least one element.
    if (opponents.empty()) return std::nullopt;
    Formation* chosen = std::ranges::min(opponents, {}, [skill](Formation* one) { return scoreOf(*one, skill); });

    Vec2 place = chosen->currentPosition();
    if (skill != skillId::thunder) place = place + besideFormation;
    if (skill == skillId::decoy) {
        place.x = leftOf(place.x, decoyDistance);
    } else if (skill == skillId::arrowTower || skill == skillId::catapult) {
        // For a friendly caster, an opponent at x 1250 gives 1370 beside it and then 1170.
        place.x =
            caster == FormationFriend ? leftOf(place.x, engineDistance) : rightOf(place.x, engineDistance, mapWidth);
    }
    return place.x * place.y == 0 ? std::nullopt : std::optional(place);
}

}  // namespace kestal
