// A skill of the role at the level that he has reached, as the school describes it.
#pragma once

#include <array>

#include "core/data/SqliteHelper.h"

namespace kestal {

class RoleSkill {
public:
    /// An attribute of the summoned leader.
    struct Growth {
        int value = 0;
        int perLevel = 0;
    };

    explicit RoleSkill(const SkillValue& skill);

    std::string description() const;
    bool summons() const;
    /// Life, attack and defence; all 0 when the leader's row is missing.
    std::array<Growth, 3> summonAttributes() const;

    const int level;

private:
    /// For a summoning skill, the leader's level. A skill that is not learnt yet reads as at level 1.
    int value() const;

    const SkillValue& record;
};

}  // namespace kestal
