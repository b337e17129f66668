// The rows of the static database, other than constants, that the game's code knows by their ids.
#pragma once

#include <array>

namespace kestal {

/// t_soldier ids, which are also the generals' jobs.
namespace troop {
constexpr int swords = 1;
constexpr int shields = 2;
constexpr int spears = 3;
constexpr int riders = 4;
constexpr int archers = 5;
constexpr int guards = 6;
constexpr int crossbows = 7;
constexpr int strategists = 8;
constexpr int militia = 9;
constexpr int arrowTower = 10;
constexpr int catapult = 11;
constexpr int decoy = 12;
}  // namespace troop

/// t_pet ids of the generals, without the leaders of summoned troops.
namespace generalId {
constexpr int first = 1001;
constexpr int last = 1036;
}  // namespace generalId

/// t_skill ids. A summoned formation has its skill's id as its index.
namespace skillId {
constexpr int silentStrike = 9;  ///< the one announced skill that plays no sound
constexpr int militia = 29;
constexpr int arrowTower = 30;
constexpr int thunder = 31;
constexpr int catapult = 32;
constexpr int decoy = 33;
constexpr int boulder = 34;  ///< the catapult's own skill, as strong as the role's level of `catapult`
inline constexpr std::array roleSkills{militia, arrowTower, thunder, catapult, decoy};
}  // namespace skillId

/// t_skilleffect ids.
namespace effectId {
constexpr int dodge = 25;
constexpr int critical = 26;
constexpr int staminaFull = 610002;
constexpr int skillUp = 610003;
constexpr int drawCommon = 610004;
constexpr int drawFourStars = 610005;
constexpr int drawFiveStars = 610006;
constexpr int generalLevelUp = 610008;
constexpr int roleLevelUp = 610010;
constexpr int equipmentUp = 610011;
constexpr int troopUp = 610012;
constexpr int starUp = 610013;
}  // namespace effectId

/// t_item_common ids.
namespace itemId {
constexpr int largeExpBook = 308;
constexpr int mediumExpBook = 129;
constexpr int smallExpBook = 217;
constexpr int firstTavernToken = 149;      ///< plus the kind of draw, 0 to 2
constexpr int firstTavernGiftToken = 180;  ///< likewise
}  // namespace itemId

/// t_arena_reward ids, from the best tier down.
namespace arenaRewardId {
constexpr int first = 137;
constexpr int last = 146;
}  // namespace arenaRewardId

}  // namespace kestal
