/*
 * Ties a stat change to the effect's time in the scene: entering adds the amounts to the unit and
 * leaving takes them away. Timers started at creation deal the repeated damage and end a timed
 * buff. The skill's row decides which stats change, by how much and in which direction.
 */
#include "battle/field/SkillBuffer.h"

namespace kestal {
namespace {

/// The codes of t_skill `f_change_type`.
namespace stat {
constexpr int attack = 2;
constexpr int defence = 3;
constexpr int life = 4;
constexpr int attackInterval = 8;
constexpr int skillProbability = 11;
}  // namespace stat

constexpr int byPercentage = 1;  ///< `f_change_num`
constexpr int harmful = 1;       ///< `f_effec_type`
constexpr float hurtInterval = 1;

}  // namespace

bool SkillBuffer::init(SkillValue* source, Hero* general, Person* unit) {
    SkillEffectBase::init(source, SkillEffectType::sub);
    caster = general;
    target = unit;
    value = skill->getSkillValue(general->pet.initiativeskilllevel());
    if (skill->f_hurt_type > 0) every(hurtInterval, &SkillBuffer::hurt);
    if (getBufferType() == BufferKind::timed) after(secondsOf(skill->f_sequent_parm), &SkillBuffer::bufferTimeOver);
    return true;
}

BufferKind SkillBuffer::getBufferType() const {
    using enum BufferKind;
    // The position is the skill's code: 1 and 2 last, 3 holds while locked, 4 is timed. A negative
    // code becomes a huge unsigned number and, like 5, falls to none.
    constexpr std::array bySequentType{none, lasting, lasting, whileLocked, timed};
    const auto type = static_cast<std::size_t>(skill->f_sequent_type);
    return type < bySequentType.size() ? bySequentType[type] : none;
}

void SkillBuffer::removeBuffer() {
    if (target) target->buffers.erase(skill->f_id);
    removeFromParent();
}

float SkillBuffer::changeOf(int stat, float current) const {
    if (skill->f_change_type != stat && skill->f_change_type2 != stat) return 0;
    auto change = static_cast<float>(value);
    // With a value of a quarter of wholeShare, an attack of 80 changes by 20, or by -20 when the
    // skill is harmful.
    if (skill->f_change_num == byPercentage) change = current * change / wholeShare;
    return skill->f_effec_type == harmful ? -change : change;
}

float SkillBuffer::add_atk() const { return changeOf(stat::attack, target->atk); }

float SkillBuffer::add_def() const { return changeOf(stat::defence, target->def); }

float SkillBuffer::add_mapHp() const { return changeOf(stat::life, target->maxHp); }

float SkillBuffer::add_attack_delay() const { return changeOf(stat::attackInterval, target->attackInterval); }

float SkillBuffer::add_skill_probability() const { return changeOf(stat::skillProbability, target->skillProbability); }

void SkillBuffer::onEnter() {
    if (target) target->addBufAffect(this);
}

void SkillBuffer::onExit() {
    if (target) target->removeBufAffect(this);
}

void SkillBuffer::hurt() {
    // Uses the caster's attack at this tick, so later changes to it alter the damage.
    if (target && !target->dead && caster) target->hurt(caster, shareOf(value) * caster->atk, false, true);
}

}  // namespace kestal
