// Skills on their way: each is shown where it will strike, and lands when its animation ends.
#pragma once

#include "battle/field/Effects.h"
#include "battle/field/Formation.h"

namespace kestal {

/// Whom a general's skill reaches (t_skill `f_range_type`).
enum class SkillRange {
    aroundCaster = 1,
    aroundTarget,
    caster,
    target,
    ownFormation,
    targetFormation,
    anyOwnFormation,
    anyOpposingFormation,
    anyOwnLeader,
    anyOpposingLeader,
};

/// A general's own skill.
class RoleSkillHit : public SkillEffectBase {
public:
    /// Null when the formation that it is meant for has fallen.
    static RoleSkillHit* create(SkillValue* skill, Hero* caster) { return make<RoleSkillHit>(skill, caster); }
    bool init(SkillValue* source, Hero* general);

private:
    bool aim();
    void aimAround(const Person* centre);
    void aimAt(Person* unit);
    bool aimAt(Formation* formation);
    Formation* drawFormation(bool opposing) const;
    std::vector<Person*> targets() const;
    void effectActionFinsh() override;

    Weak<Hero> caster;
    // At most one of these three says whom it reaches.
    Weak<Formation> hitFormation;
    Weak<Person> hitUnit;
    bool hitsArea = false;
};

/// The role skill that strikes all opponents around a place.
class SkyThunder : public SkillEffectBase {
public:
    static SkyThunder* create(SkillValue* skill, FormationType side) { return make<SkyThunder>(skill, side); }
    bool init(SkillValue* source, FormationType casterSide);

private:
    void effectActionFinsh() override;

    FormationType side = FormationFriend;
};

}  // namespace kestal
