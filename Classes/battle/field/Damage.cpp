// The damage rules: how much a hit deals, and what it does to the unit that takes it.
#include "battle/field/Arithmetic.h"
#include "battle/field/BattleTables.h"
#include "battle/field/FightMap.h"
#include "battle/field/Formation.h"
#include "battle/field/SkillBuffer.h"
#include "battle/hud/FightUIPanel.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"

namespace kestal {
namespace {

using battleTables::coefficient;

constexpr float halvedAtkSeconds = 3;
constexpr int directDamage = 1;  ///< a skill's `f_hurt_type`

constexpr int anyTroop = 0;
constexpr struct {
    int attacker;
    int target;
    int bonus;
} counters[] = {
    {troop::swords, troop::spears, constant::counter1On3},
    {troop::spears, troop::riders, constant::counter3On4},
    {troop::riders, troop::swords, constant::counter4On1},
    {troop::riders, troop::strategists, constant::counter4On8},
    {troop::archers, troop::guards, constant::counter5On6},
    {troop::guards, troop::strategists, constant::counter6On8},
    {troop::crossbows, anyTroop, constant::counter7OnAny},
    {troop::strategists, troop::archers, constant::counter8On5},
    {troop::strategists, troop::spears, constant::counter8On3},
};

// The result is a fraction that hurtCount adds to 1, so 0 leaves the damage as it is. The first
// matching entry counts.
float counterBonus(int attacker, int target) {
    for (const auto& counter : counters) {
        if (counter.attacker == attacker && (counter.target == target || counter.target == anyTroop))
            return coefficient(counter.bonus);
    }
    return 0;
}

int leastDamage(int kind) {
    const auto found = gameData().minHurt.find(kind);
    return found == gameData().minHurt.end() ? 0 : found->second;
}

// The kill is credited to the general of the attacker's formation, even when one of his soldiers
// struck the blow.
void announceKill(const Person& attacker, Hero* victim) {
    FightUIPanel* hud = gameData().fightUIPanel;
    if (hud && attacker.formation) hud->killHero(attacker.formation->general, victim);
}

}  // namespace

// A dodge is decided first and ends the matter with 0. Attack must then exceed defence, as equal
// values do not pierce.
int Person::hurtCount(Person* attacker, Person* target, int attack, int multiplier) {
    if (target->dodges()) {
        FightMap::putCommonEffect(effectId::dodge, target->position());
        return 0;
    }
    const bool pierces = attack > target->def;
    // A soldier who does not pierce deals the flat minimum of his kind, without bonuses or
    // critical multiplier. A general's minimum still goes through the factors below.
    if (!pierces && attacker->isSoldier) return leastDamage(attacker->kind);
    const auto base =
        static_cast<float>(pierces ? std::int64_t{attacker->atk} - target->def : leastDamage(attacker->kind));

    // A condition that does not hold gives 0 and so a factor of 1. A soldier with attack 300
    // against a general with defence 100, at a reduction of 0.25, no counter and multiplier 2,
    // deals 200 * 0.75 * 2 = 300.
    const auto when = [](bool condition, int constantId) { return condition ? coefficient(constantId) : 0; };
    const float onGeneral = when(attacker->isSoldier && !target->isSoldier, constant::soldierOnGeneralReduction);
    const float onSoldier = when(!attacker->isSoldier && target->isSoldier, constant::generalOnSoldierBonus);
    const float shielded = when(target->kind == troop::shields, constant::shieldReduction);
    const float counter = counterBonus(attacker->kind, target->kind);
    return truncated(base * (1 - onGeneral) * (1 + onSoldier) * (1 - shielded) * (1 + counter) *
                     static_cast<float>(multiplier));
}

// Returns whether the unit is dead after the call, also when it was dead before. The attacker may
// be null, in which case no kill is announced.
bool Person::hurt(Person* attacker, float damage, bool melee, bool showNumber) {
    if (dead || damage < 0) return dead;
    const auto life = static_cast<float>(hp);
    // Only life that was really there leaves the formation's total: a blow of 50 on a unit with 30
    // left takes 30. This has to use the life from before the blow.
    if (formation) formation->total = truncated(static_cast<float>(formation->total) - std::min(life, damage));
    hp = std::max(0, truncated(life - damage));

    if (hp == 0) {
        setDead();
        // Cancels the restoring of attack that an earlier melee hit may have scheduled.
        stopTimer(&Person::resetAtk);
        if (auto* general = dynamic_cast<Hero*>(this); general && attacker) announceKill(*attacker, general);
    } else if (melee && kind == troop::archers && !atkHalved) {
        // Further melee hits during the three seconds neither halve the attack again nor prolong
        // the time.
        halveAtk();
    }
    if (showNumber) showDamage(damage);
    hpBar->setPercent(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0);
    return dead;
}

void Person::halveAtk() {
    atkHalved = true;
    atk = baseAtk / 2;
    after(halvedAtkSeconds, &Person::resetAtk);
}

void Person::resetAtk() {
    atk = baseAtk;
    atkHalved = false;
}

void Person::showDamage(float damage) {
    auto* number = NumberLabel::create(std::to_string(truncated(damage)));
    unmirror(number);
    number->setPosition(hpBar->position());
    addChild(number);
    hpBar->show(false);
}

void Person::applyHurtToTarget() {
    // Held in a local, so the check after the blow concerns the same unit even if target changes
    // meanwhile.
    Person* struck = target;
    if (!struck) return;
    if (!struck->dead) {
        const int multiplier = drawCritMultiplier();
        const bool critical = multiplier > 1;
        if (critical) FightMap::putCommonEffect(effectId::critical, position());
        struck->hurt(this, static_cast<float>(hurtCount(this, struck, atk, multiplier)), isMelee, critical);
    }
    // Also lets go of a target that somebody else has killed in the meantime.
    if (struck->dead) unLockPerson(true);
}

void Person::hitBySkill(SkillValue* skill, Hero* caster) {
    if (dead) return;
    if (skill->f_sequent_type != 0) {
        // A second cast of the same skill replaces the first buffer instead of stacking with it.
        if (SkillBuffer* earlier = buffers[skill->f_id]) earlier->removeBuffer();
        auto* buffer = SkillBuffer::create(skill, caster, this);
        buffers[skill->f_id] = buffer;
        buffer->setPosition(Vec2(model->f_anchor_x, model->f_anchor_y) * 0.5f);
        addChild(buffer);
    } else if (skill->f_hurt_type == directDamage) {
        // A boulder takes its level from the catapult skill of the caster's side, not from the
        // caster's own skill.
        const int level = skill->f_id == skillId::boulder ? roleSkillLevel(caster->side(), skillId::catapult)
                                                          : caster->pet.initiativeskilllevel();
        // Goes round hurtCount, so defence, dodging and counters play no part: a value of 15000
        // with attack 200 deals 300.
        const float damage = shareOf(skill->getSkillValue(level)) * static_cast<float>(caster->atk);
        hurt(caster, std::trunc(damage), false, true);
    }
}

}  // namespace kestal
