/*
 * Gives a general his stats, chance rolls and skill on top of what a soldier does. A skill runs in
 * two stages linked by skillPending: a trigger shows the opening effect and sets the flag, and
 * hitSkillEffect clears it and delivers the hit. Attack skills hit when the swing finishes, built
 * ones at once, and the others after a short wind-up. Leaders of the tower and decoy formations
 * are told apart by their formation's index, and run on timers of their own.
 */
#include "battle/field/Hero.h"

#include <ranges>

#include "base/Log.h"
#include "battle/field/Chance.h"
#include "battle/field/FightMap.h"
#include "battle/field/Formation.h"
#include "battle/field/RoleSkillHit.h"
#include "core/data/ContentIds.h"
#include "core/ui/Sounds.h"

namespace kestal {
namespace {

constexpr float frameSide = 240;
constexpr float stature = 1.25f;
constexpr int critMultiplier = 2;
constexpr float windUpSeconds = 0.3f;
constexpr float towerSearchInterval = 0.5f;
constexpr float towerReachInterval = 0.2f;

}  // namespace

Hero* Hero::create(const MsgBeanPet& record) {
    auto* hero = make<Hero>(record);
    if (hero) gameData().addCharactor(hero);
    return hero;
}

// The rows for the general and his skill must be loaded before initData reads them. A missing row
// or model makes creation fail, while a missing skill leaves him without one.
bool Hero::init(const MsgBeanPet& record) {
    pet = record;
    const auto* database = SqliteHelper::getInstance();
    heroValue = database->getHeroInfoWithIndex(pet.modelid());
    if (!heroValue) {
        log::warning("t_pet has no row {}", pet.modelid());
        return false;
    }
    if (heroValue->f_skill >= 1) skill = database->getSkillWithIndex(heroValue->f_skill);
    initData();
    if (!initWithModel(heroValue->f_res_model, frameSide)) return false;
    hpBar->show(true);

    if (isTriggeredBy(SkillTriggerType::built)) {
        addChild(SkillEffectBase::create(skill, SkillEffectType::sub));
        // hitSkillEffect does nothing unless the flag is set, so it is raised by hand to fire the
        // skill without a wind-up.
        skillPending = true;
        hitSkillEffect();
    }
    return true;
}

void Hero::initData() {
    const HeroValue& row = *heroValue;
    isSoldier = false;
    kind = row.f_job;
    chargeSpeed = row.f_atk_move_speed;
    initManner(row);
    // A record without hit points takes all three stats from the static table at the pet's level.
    // With at least 1 it supplies all three itself, and the table is not consulted.
    if (const int level = pet.level(); pet.hp() < 1) {
        initStats(statAtLevel(row.f_init_hp, row.f_level_add_hp, level),
                  statAtLevel(row.f_init_atk, row.f_level_add_atk, level),
                  statAtLevel(row.f_init_def, row.f_level_add_def, level));
    } else {
        initStats(pet.hp(), pet.atk(), pet.def());
    }
    if (skill) skillProbability = pet.skillprobability();
    setScale(stature);
}

// Needs the formation to be known by now, since leads answers false without one.
void Hero::onEnter() {
    if (leads(skillId::arrowTower)) every(towerSearchInterval, &Hero::jianlouTargetTest);
    if (leads(skillId::decoy)) every(attackInterval, &Hero::yibingAttack);
}

bool Hero::dodges() { return chance().comesUp(pet.dodge()); }

int Hero::drawCritMultiplier() { return chance().comesUp(pet.crit()) ? critMultiplier : 1; }

void Hero::startMoveTo(Vec2 destination) {
    Soldier::startMoveTo(destination);
    windUpOn(SkillTriggerType::move);
}

// Reached from Formation::lockTargetFormation, once for each new lock.
void Hero::lockFormation() { windUpOn(SkillTriggerType::formationLocks); }

bool Hero::hurt(Person* attacker, float damage, bool /*melee*/, bool showNumber) {
    // Tested before the damage is dealt, so the blow that kills a melee general still triggers his
    // skill.
    if (isMelee && !dead) windUpOn(SkillTriggerType::hitTaken);
    return Soldier::hurt(attacker, damage, isMelee, showNumber);
}

void Hero::setDead() {
    // A dead tower must not look for targets, nor a dead decoy go on taunting.
    stopTimer(&Hero::jianlouTargetTest);
    stopTimer(&Hero::yibingAttack);
    Soldier::setDead();
}

// False without a skill, so code behind a true answer may use the skill pointer freely.
bool Hero::isTriggeredBy(SkillTriggerType trigger) const {
    return skill && skill->f_trigger_type == static_cast<int>(trigger);
}

// The comparison is strict, so a probability of 0 fails even on a draw of 0. A quarter of
// wholeShare succeeds on draws below 0.25.
bool Hero::skillActivation() const { return static_cast<float>(skillProbability) > chance().fraction() * wholeShare; }

void Hero::startKillEffect() {
    if (!isTriggeredBy(SkillTriggerType::attack)) return;
    // The draw is made as the swing starts and kept until attackActionFinsh delivers the hit. A
    // failed draw clears the flag, so that swing ends without the skill.
    skillPending = skillActivation();
    if (!skillPending) return;
    showPreEffect();
    if (skill->f_prompt == 1 && skill->f_id != skillId::silentStrike) audio::playEffect(sound::skill);
}

void Hero::attackActionFinsh() {
    hitSkillEffect();
    Soldier::attackActionFinsh();
}

void Hero::windUpOn(SkillTriggerType trigger) {
    if (!isTriggeredBy(trigger)) return;
    showPreEffect();
    // A hit that is due is not put off, or a hail of blows would hold it back for ever.
    if (!std::exchange(skillPending, true)) after(windUpSeconds, &Hero::hitSkillEffect);
}

void Hero::showPreEffect() { FightMap::putSkillEffect(skill, SkillEffectType::pre, position()); }

void Hero::hitSkillEffect() {
    // Clearing the flag as it is read lets a hit land once, even if a finished swing gets here
    // before the wind-up timer does.
    if (!std::exchange(skillPending, false)) return;
    if (auto* hit = FightMap::putHitEffect(skill, this)) hit->finishIfUnseen();
}

// A summoned formation's index is the id of the skill that called it, which is what this compares.
bool Hero::leads(int formationIndex) const { return formation && formation->index == formationIndex; }

// Generals who can move search as soldiers do. Of those who cannot, just a living arrow tower
// picks a target.
bool Hero::searchTarget() {
    if (moveSpeed > 0) return Soldier::searchTarget();
    Person* enemy = leads(skillId::arrowTower) && !dead ? bestTargetInReach() : nullptr;
    if (!enemy) return false;
    // It shoots the way it was built to face.
    lockPerson(enemy);
    playAnimationWidthType(ActionAttack);
    return true;
}

Person* Hero::bestTargetInReach() const {
    const auto generalsThenNearest = [this](const Person* unit) {
        // False sorts before true, so any general in reach comes before every soldier: a general
        // at 180 is chosen over a soldier at 40. Distance decides among equals.
        return std::pair(unit->isSoldier, position().distanceTo(unit->position()));
    };
    const auto units = Formation::unitsNear(opposite(side()), position(), heroValue->f_atk_distance);
    return units.empty() ? nullptr : std::ranges::min(units, {}, generalsThenNearest);
}

void Hero::startFollowPerson() {
    Soldier::startFollowPerson();
    // The tower cannot go after a target that walks off, so it checks five times a second whether
    // to let go.
    if (leads(skillId::arrowTower)) every(towerReachInterval, &Hero::missPersonTest);
}

void Hero::stopFollowPerson() {
    Soldier::stopFollowPerson();
    stopTimer(&Hero::missPersonTest);
}

void Hero::jianlouTargetTest() {
    // Keeps the current target while there is one, even if a better one comes into reach.
    if (!target) searchTarget();
}

void Hero::missPersonTest() {
    if (target && !reaches(target->position())) unLockPerson(true);
}

void Hero::yibingAttack() {
    if (!formation) return;
    audio::playEffect(sound::taunt);
    for (Formation* opponent : Formation::ofSide(opposite(side())) | std::views::reverse) {
        // The lock count is tested for each opponent because every successful taunt adds a locker;
        // after the fourth the rest are left alone. Opponents already fighting the decoy are
        // skipped, so their lock is not restarted.
        if (formation->isFullyLocked() || opponent->targetFormation == formation.get()) continue;
        if (reaches(opponent->currentPosition())) opponent->lockTargetFormation(formation, true);
    }
    if (skill) showPreEffect();
}

}  // namespace kestal
