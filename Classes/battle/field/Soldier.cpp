/*
 * Builds the troop units of a battle and carries out their ranged attack and their death. A unit
 * takes its manner of fighting from the static record and its life, attack and defence from the
 * general's message. When the attack action ends, a unit whose model names a trajectory launches a
 * missile that brings the damage along; otherwise the base class finishes the attack.
 */
#include "battle/field/Soldier.h"

#include "battle/field/BattleTables.h"
#include "battle/field/Depth.h"
#include "battle/field/Formation.h"
#include "battle/field/Trajectory.h"

namespace kestal {
namespace {

constexpr float frameSide = 288;
constexpr float fadeSeconds = 1;

}  // namespace

Soldier* Soldier::create(int slot, int soldierId, FormationType side, const MsgBeanPet& troopPet) {
    const auto* soldierValue = battleTables::soldier(soldierId);
    auto* soldier = soldierValue ? make<Soldier>(slot, *soldierValue, side, troopPet) : nullptr;
    if (soldier) gameData().addCharactor(soldier);
    return soldier;
}

bool Soldier::init(int slot, const SoldierValue& soldierValue, FormationType side, const MsgBeanPet& troopPet) {
    slotIndex = slot;
    kind = soldierValue.f_id;
    chargeSpeed = soldierValue.f_atk_speed;
    initManner(soldierValue);
    initStats(troopPet.soldierhp(), troopPet.soldieratk(), troopPet.soldierdef());
    return initWithModel(side == FormationEnemy ? soldierValue.f_enemy_model : soldierValue.f_res_model, frameSide);
}

void Soldier::initStats(int life, int attack, int defence) {
    hp = maxHp = life;
    atk = baseAtk = attack;
    def = defence;
}

Vec2 Soldier::getPositionInMap(Vec2 base) const {
    // Without a formation a zero base stays zero, and the result is the bare offset.
    return (base == Vec2{} && formation ? formation->position() : base) + formationOffset;
}

void Soldier::attackActionFinsh() {
    const bool shoots = !model->f_trajectory.empty() && model->f_trajectory != "0";
    // A target that died during the attack action gets no missile; the base class ends the action
    // instead.
    if (!shoots || !target || target->dead) return Person::attackActionFinsh();
    fireMissile();
    startAttackSound();
}

void Soldier::fireMissile() {
    // The damage, critical hit included, is worked out at launch, so a later change of atk does
    // not alter a missile in flight.
    auto* missile = Trajectory::create(*model, hurtCount(this, target, atk, drawCritMultiplier()), target, this);
    // Half the way from the anchor to the start point: (100, 80) with the anchor at (60, 40) gives
    // (20, 20).
    const Vec2 muzzle = (Vec2(model->f_start_x, model->f_start_y) - Vec2(model->f_anchor_x, model->f_anchor_y)) * 0.5f;
    const auto elevation = static_cast<float>(model->f_start_angle);
    const bool toTheRight = getFace() == PersonFace::right;
    missile->setPosition(position() + Vec2{toTheRight ? muzzle.x : -muzzle.x, muzzle.y});
    // An elevation of 30 gives -30 to the right and -150 to the left, which is the same climb
    // mirrored.
    missile->setRotation(toTheRight ? -elevation : elevation - 180);
    // The curve starts at the missile's current position, so setPosition must have run before.
    missile->bezierTo(target->position());
    if (parent()) parent()->addChild(missile, depth::missile);
}

void Soldier::dieActionFinsh() { run(act::sequence({act::fadeOut(fadeSeconds), act::removeSelf()})); }

}  // namespace kestal
