/*
 * Aims a skill when it is created and applies it when its animation ends. The range type is turned
 * into one unit, one formation or a circle around a point, which decides where the effect appears;
 * the list of those hit is drawn up only at the landing. The second kind of effect needs no
 * caster, just a side and the place where it stands.
 */
#include "battle/field/RoleSkillHit.h"

#include "battle/field/Chance.h"
#include "battle/hud/FightUIPanel.h"

namespace kestal {

bool RoleSkillHit::init(SkillValue* source, Hero* general) {
    SkillEffectBase::init(source, SkillEffectType::hit);
    caster = general;
    if (!aim()) return false;
    // A skill that found nothing to aim at stays alive but unseen; when it lands, its list of
    // targets is empty.
    if (!hitFormation && !hitUnit && !hitsArea) setVisible(false);
    return true;
}

bool RoleSkillHit::aim() {
    Person* target = caster->target;
    switch (const auto range = static_cast<SkillRange>(skill->f_range_type)) {
        case SkillRange::aroundCaster: aimAround(caster); break;
        case SkillRange::aroundTarget: aimAround(target); break;
        case SkillRange::caster: aimAt(caster); break;
        case SkillRange::target: aimAt(target); break;
        case SkillRange::ownFormation: return aimAt(caster->formation);
        // Having no target counts as success and aims at nothing, whereas a target whose formation
        // is gone or empty makes creation fail.
        case SkillRange::targetFormation: return !target || aimAt(target->formation);
        case SkillRange::anyOwnFormation:
        case SkillRange::anyOpposingFormation: aimAt(drawFormation(range == SkillRange::anyOpposingFormation)); break;
        case SkillRange::anyOwnLeader:
        case SkillRange::anyOpposingLeader:
            if (auto* drawn = drawFormation(range == SkillRange::anyOpposingLeader)) aimAt(drawn->members.front());
            break;
    }
    return true;
}

void RoleSkillHit::aimAround(const Person* centre) {
    hitsArea = centre;
    if (centre) moveBy(centre->position());
}

void RoleSkillHit::aimAt(Person* unit) {
    hitUnit = unit;
    if (unit) moveBy(unit->position());
}

bool RoleSkillHit::aimAt(Formation* formation) {
    if (!formation || formation->members.empty()) return false;
    hitFormation = formation;
    moveBy(formation->currentPosition());
    return true;
}

Formation* RoleSkillHit::drawFormation(bool opposing) const {
    if (!caster->formation) return nullptr;
    const auto& candidates = Formation::ofSide(opposing ? opposite(caster->side()) : caster->side());
    return candidates.empty() ? nullptr : candidates.rbegin()[chance().index(candidates.size())];
}

std::vector<Person*> RoleSkillHit::targets() const {
    if (hitUnit) return {hitUnit};
    // Hands out a copy of the members, so units may leave the formation while the blows land.
    if (hitFormation) return {hitFormation->members.rbegin(), hitFormation->members.rend()};
    if (!hitsArea || !caster->formation) return {};
    // Opponents are looked up at the landing, so one who has left the circle by then is spared.
    return Formation::unitsNear(opposite(caster->side()), position(), skill->f_range_radius);
}

void RoleSkillHit::effectActionFinsh() {
    removeFromParent();
    if (!caster) return;
    for (Person* unit : targets()) unit->hitBySkill(skill, caster);
    FightUIPanel* hud = gameData().fightUIPanel;
    if (hud && skill->f_prompt == 1 && !gameData().fightOver)
        hud->heroUseSkill(caster, skill, caster->side() == FormationEnemy);
}

bool SkyThunder::init(SkillValue* source, FormationType casterSide) {
    SkillEffectBase::init(source, SkillEffectType::hit);
    side = casterSide;
    return true;
}

void SkyThunder::effectActionFinsh() {
    // The level is looked up now, not at creation, and the damage is computed once for all who are
    // hit.
    const auto damage = static_cast<float>(skill->getSkillValue(roleSkillLevel(side, skill->f_id)));
    for (Person* unit : Formation::unitsNear(opposite(side), position(), skill->f_range_radius)) {
        unit->hurt(nullptr, damage, false, true);
    }
    removeFromParent();
}

}  // namespace kestal
