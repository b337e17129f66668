// The two sides of a battle.
#pragma once

#include "core/state/GameDataManager.h"

namespace kestal {

enum FormationType { FormationFriend = 0, FormationEnemy = 1 };

constexpr FormationType opposite(FormationType side) {
    return side == FormationFriend ? FormationEnemy : FormationFriend;
}

/// The level at which the side's lord has that role skill.
inline int roleSkillLevel(FormationType side, int skillId) {
    return side == FormationFriend ? gameData().getSkillLevelWithId(skillId)
                                   : gameData().getEnemySkillLevelWithId(skillId);
}

}  // namespace kestal
