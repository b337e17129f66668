/*
 * Reads a skill's table record at the level that the game data holds. That level is fixed on
 * construction, so callers build a new object for each redraw.
 */
#include "army/school/RoleSkill.h"

#include "army/shared/MaterialCost.h"
#include "core/data/Format.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

constexpr int summoningEffect = 3;

}  // namespace

// The record is kept by reference and must outlive this object.
RoleSkill::RoleSkill(const SkillValue& skill) : level(gameData().getSkillLevelWithId(skill.f_id)), record(skill) {}

int RoleSkill::value() const { return record.getSkillValue(std::clamp(level, 1, topSkillLevel)); }

std::string RoleSkill::description() const { return formatText(record.f_desc, {value()}); }

bool RoleSkill::summons() const { return record.f_effec_type == summoningEffect; }

std::array<RoleSkill::Growth, 3> RoleSkill::summonAttributes() const {
    const auto* leader = SqliteHelper::getInstance()->getHeroInfoWithIndex(record.f_pet_id);
    if (!leader) return {};
    // Level 1 has the initial figures, so one level less is added: 100 at first and 20 per level
    // give 180 at level 5.
    const auto grown = [gained = std::int64_t{value()} - 1](int initial, int perLevel) {
        return Growth{saturated(initial + gained * perLevel), perLevel};
    };
    return {grown(leader->f_init_hp, leader->f_level_add_hp), grown(leader->f_init_atk, leader->f_level_add_atk),
            grown(leader->f_init_def, leader->f_level_add_def)};
}

}  // namespace kestal
