/*
 * Runs a unit's life as a loop of searching, following and striking. A search locks a target,
 * which starts a timer that turns the unit, walks it closer and, within range, switches it to the
 * attack animation; that animation in turn deals the blows. When the timer finds either of the two
 * dead it releases the lock, and a survivor searches again. Movement has two drivers, the move
 * action and the follow timer, and locking a target stops the first before it starts the second.
 */
#include "battle/field/Person.h"

#include "battle/field/Arithmetic.h"
#include "battle/field/BattleTables.h"
#include "battle/field/Chance.h"
#include "battle/field/Depth.h"
#include "battle/field/Formation.h"
#include "battle/field/SkillBuffer.h"
#include "core/ui/ActionUtils.h"
#include "core/ui/Sounds.h"
#include "scene/Scheduler.h"

namespace kestal {
namespace {

constexpr float frameDelay = 0.07f;
constexpr float followInterval = 1.f / 60;
constexpr float reSearchSeconds = 0.2f;
constexpr float readyStep = 20;
constexpr int hpBarHeight = 100;  ///< above the feet, in the model's half points

/// How the frames of an action are named and counted.
struct Frames {
    const char* word;
    int AnimationValue::*count;
};

Frames framesOf(PersonActionType type) {
    switch (type) {
        case ActionMove: return {"yidong", &AnimationValue::f_walk_frame_num};
        case ActionAttack: return {"gongji", &AnimationValue::f_attack_frame_num};
        case ActionDie: return {"siwang", &AnimationValue::f_die_frame_num};
        case ActionCharge: return {"chongfeng", &AnimationValue::f_assault_frame_num};
        case ActionIdle: break;
    }
    return {"daiji", &AnimationValue::f_idle_frame_num};
}

/// A troop does not set off all at once.
float setOffDelay(int slotIndex) {
    // Slot 0 leaves at once. Evenness is tested first, so slot 6 waits 0.2 seconds although 3
    // divides it too; slots 3 and 9 wait 0.1, while 1, 5 and 7 do not wait.
    if (slotIndex == 0) return 0;
    return slotIndex % 2 == 0 ? 0.2f : slotIndex % 3 == 0 ? 0.1f : 0;
}

}  // namespace

/// Winds up, swings and strikes, again and again, each time at the unit's own attack interval. It is one action rather
/// than a nest of them because nearly every unit runs it in every frame.
class Person::AttackCycle : public Action {
public:
    explicit AttackCycle(Animation* frames) : swing(frames) {}

private:
    void start(Node&) override { elapsed = 0; }
    // An empty duration marks a cycle that was stopped. The advance step tests it right after the
    // blow, so that it does not wind up again once the blow has switched the unit to another
    // animation.
    void halt() override { duration.reset(); }

    std::optional<float> advance(Node& node, float seconds) override {
        auto& unit = static_cast<Person&>(node);
        if (!duration) windUp(unit);
        elapsed += seconds;
        if (elapsed >= *duration - timeTolerance) {
            // The overshoot carries into the next swing: at an interval of 0.5, reaching 0.52
            // leaves 0.02. The upper bound keeps a long frame's backlog to that frame's own
            // length.
            elapsed = std::clamp(elapsed - *duration, 0.f, seconds);
            unit.attackActionFinsh();
            // The blow may have given the unit something else to do.
            if (!duration) return std::nullopt;
            windUp(unit);
        }
        // Picks the frame by the share of the swing done: with 8 frames, 0.25 of 0.5 seconds shows
        // index 4. The test against the duration also keeps an interval of zero out of the
        // division.
        if (const auto count = swing->frames.size(); count > 0 && elapsed < *duration) {
            unit.setFrame(swing->frames[std::min(count - 1, static_cast<std::size_t>(elapsed / *duration * count))]);
        }
        return std::nullopt;
    }

    void windUp(Person& unit) {
        duration = unit.attackInterval;
        unit.attackActionStart();
    }

    Handle<Animation> swing;
    std::optional<float> duration;  ///< of the swing under way
    float elapsed = 0;
};

bool Person::initWithModel(int modelId, float frameSide) {
    model = battleTables::model(modelId);
    if (!model) return false;
    setPicture(fmt::format("{}_{}_0001.png", model->f_prefix, framesOf(ActionIdle).word));
    setAnchor(Vec2(model->f_anchor_x / frameSide, model->f_anchor_y / frameSide));

    const int divisor = gameData().hiResFlag ? 1 : 2;
    const auto aboveFeet = [&](int height) {
        // Widened to 64 bits before the sum, so a large anchor cannot overflow an int. An anchor
        // of 60 puts the bar at (60 + 100) / 2 = 80 when the divisor is 2.
        return Vec2(model->f_anchor_x / divisor, (std::int64_t{model->f_anchor_y} + height) / divisor);
    };
    hpBar = PersonHPBar::create();
    hpBar->setPosition(aboveFeet(hpBarHeight));
    addChild(hpBar);
    if (auto* shadow = Sprite::create("yinying.png")) {
        shadow->setPosition(aboveFeet(0));
        addChild(shadow, depth::shadow);
    }
    playAnimationWidthType(ActionIdle);
    return true;
}

void Person::setFormationInfo(Vec2 offset, Formation* owner) {
    formationOffset = offset;
    formation = owner;
    // The bar is built by initWithModel, which must have succeeded before an enemy unit is given
    // its formation.
    if (side() == FormationEnemy) hpBar->isEmemy();
}

FormationType Person::side() const { return formation ? formation->side : FormationFriend; }

void Person::setFace(PersonFace value) {
    if (std::exchange(face, value) == value) return;
    setScaleX(std::abs(scaleX()) * (face == PersonFace::right ? 1 : -1));
    for (Node* child : children()) {
        if (child == hpBar || dynamic_cast<NumberLabel*>(child)) unmirror(child);
    }
}

void Person::faceTarget() { setFace(target->position().x > position().x ? PersonFace::right : PersonFace::left); }

Animation* Person::animationOf(PersonActionType type) const {
    const auto [word, count] = framesOf(type);
    const auto& prefix = model->f_prefix;
    return ActionUtils::createAnimation(frameDelay, 1, model.get()->*count, prefix + "_" + word + "_%04d.png",
                                        prefix + word);
}

Action* Person::getActionWithType(PersonActionType type) {
    Animation* animation = animationOf(type);
    if (type == ActionDie) return act::sequence({act::animate(animation), act::call([this] { dieActionFinsh(); })});
    return type == ActionAttack ? make<AttackCycle>(animation) : act::forever(act::animate(animation));
}

void Person::playAnimationWidthType(PersonActionType type) {
    if (currentAction == ActionDie) return;
    stop(runningAction);
    auto& action = animationActions[type];
    if (!action) action = getActionWithType(type);
    runningAction = run(action);
    currentAction = type;
    attacking = type == ActionAttack;
    if (type == ActionDie) setFace(chance().isEven() ? PersonFace::right : PersonFace::left);
}

void Person::startMoveTo(Vec2 destination) {
    stopMoveTo();
    Action* walk = nullptr;
    if (moveSpeed > 0) walk = act::moveTo(position().distanceTo(destination) / moveSpeed, destination);
    moveToAction =
        run(act::sequence({act::delay(setOffDelay(slotIndex)), walk, act::call([this] { moveToComplete(); })}));
    playAnimationWidthType(ActionMove);
}

void Person::stopMoveTo() {
    if (moveToAction) stop(std::exchange(moveToAction, nullptr));
}

void Person::readyMove() {
    readyMoving = true;
    // Picks a direction in the half circle ahead: a fraction of 0.5 gives 0 degrees when facing
    // right and 180 when facing left.
    const int degrees = truncated(chance().fraction() * 180 + (scaleX() > 0 ? -90 : 90));
    const float radians = static_cast<float>(degrees) / degreesPerRadian;
    startMoveTo(position() + Vec2{std::cos(radians), std::sin(radians)} * readyStep);
}

void Person::moveToComplete() {
    // Only the end of a ready step starts a search. A target already held also counts, since the
    // search returns false when it merely keeps one.
    if (std::exchange(readyMoving, false) && (searchTarget() || target)) return;
    playAnimationWidthType(ActionIdle);
}

bool Person::searchTarget() {
    stopTimer(&Person::reSearch);
    if (target && target->dead) unLockPerson(false);
    if (dead || !formation || !formation->targetFormation) return false;
    const auto& enemies = formation->targetFormation->members;
    if (enemies.empty()) return false;

    // The opponent in the same slot is preferred, even over the target already held. Without one,
    // a free unit takes a random opponent, while a unit with a target keeps it and looks again
    // after 0.2 seconds.
    const auto counterpart = std::ranges::find(enemies, slotIndex, &Person::slotIndex);
    if (counterpart != enemies.end()) {
        lockPerson(*counterpart);
        return true;
    }
    Person* drawn = enemies[chance().index(enemies.size())];
    if (!target) {
        lockPerson(drawn);
        return true;
    }
    after(reSearchSeconds, &Person::reSearch);
    return false;
}

void Person::lockPerson(Person* enemy) {
    unLockPerson(false);
    stopMoveTo();
    target = enemy;
    startFollowPerson();
}

void Person::unLockPerson(bool searchAgain) {
    attacking = false;
    stopFollowPerson();
    target = nullptr;
    if (searchAgain && !searchTarget()) playAnimationWidthType(ActionIdle);
}

void Person::unLockFormation() {
    // Loops over a copy, since removeBuffer erases the buff's entry from this very map.
    for (const auto& [skillId, buffer] : std::map(buffers)) {
        if (buffer && buffer->getBufferType() == BufferKind::whileLocked) buffer->removeBuffer();
    }
}

void Person::startFollowPerson() {
    if (moveSpeed > 0) every(followInterval, &Person::updateFollow);
}

void Person::stopFollowPerson() { stopTimer(&Person::updateFollow); }

void Person::updateFollow(float seconds) {
    if (!target || target->dead || dead) return unLockPerson(!dead);
    faceTarget();
    const float distance = position().distanceTo(target->position());
    // The floor of 0 means that a distance of zero ends here, so the step below does not divide by
    // it.
    if (distance <= static_cast<float>(std::max(0, attackRange))) {
        if (!attacking) playAnimationWidthType(ActionAttack);
        // Two that have locked each other stand and fight.
        if (target->target == this) stopFollowPerson();
        return;
    }
    const bool charges = model->f_assault_frame_num != 0;
    if (const auto gait = charges ? ActionCharge : ActionMove; gait != currentAction) playAnimationWidthType(gait);
    stepTowardsTarget(seconds * static_cast<float>(charges ? chargeSpeed : moveSpeed), distance);
}

void Person::stepTowardsTarget(float step, float distance) {
    const Vec2 way = target->position() - position();
    // Rounding could push the ratio above 1, where asin yields NaN. The angle has no sign, so
    // copysign restores the quadrant: a way of (-30, 40) over 50 gives (-0.6, 0.8), and a step of
    // 2.5 moves by (-1.5, 2).
    const float angle = std::asin(std::min(1.f, std::abs(way.y) / distance));
    const Vec2 direction{std::copysign(std::cos(angle), way.x), std::copysign(std::sin(angle), way.y)};
    setPosition(position() + direction * step);
    setZOrder(depth::moving(position()));
}

void Person::attackActionFinsh() {
    startAttackSound();
    applyHurtToTarget();
}

void Person::startAttackSound() {
    if (formation) formation->startAttackSound();
}

void Person::changeStats(const SkillBuffer& buffer, float direction) {
    const auto change = [direction](int& stat, float amount) {
        stat = truncated(static_cast<float>(stat) + direction * amount);
    };
    change(atk, buffer.add_atk());
    change(def, buffer.add_def());
    change(maxHp, buffer.add_mapHp());
    change(skillProbability, buffer.add_skill_probability());
    // A positive amount shortens the interval, 0.5 becoming 0.4 for 0.1 saved, and removal
    // lengthens it; zero or less leaves it alone.
    if (const float saved = buffer.add_attack_delay(); saved > 0) attackInterval -= direction * saved;
}

void Person::setDead() {
    dead = true;
    audio::playEffect(sound::death);
    stopMoveTo();
    playAnimationWidthType(ActionDie);
    unLockPerson(false);
    if (formation) formation->clearOneSoldier(this);
    // Emptying the map first lets each removeBuffer erase from the new, empty map while the loop
    // walks the old entries.
    for (const auto& [skillId, buffer] : std::exchange(buffers, {})) {
        if (buffer) buffer->removeBuffer();
    }
}

}  // namespace kestal
