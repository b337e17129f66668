// A figure on the battlefield. Its formation tells it whom to fight; it then takes a ready step, picks one of that
// formation's units, follows it and attacks until one of the two is dead.
#pragma once

#include "battle/field/Overhead.h"
#include "battle/field/Side.h"
#include "scene/Action.h"

namespace kestal {

class Formation;
class Hero;
class SkillBuffer;

enum PersonActionType { ActionIdle = 1, ActionMove, ActionAttack, ActionDie, ActionCharge };

/// The pictures look to the right.
enum class PersonFace { left = 0, right = 1 };

class Person : public Sprite {
public:
    void setFormationInfo(Vec2 offset, Formation* owner);
    /// The player's while the unit has no formation.
    FormationType side() const;

    void setFace(PersonFace value);
    PersonFace getFace() const { return face; }
    /// Does nothing once the unit is dying.
    void playAnimationWidthType(PersonActionType type);

    // Moving and choosing a target.

    /// A unit without speed stays where it is, and has arrived at once.
    virtual void startMoveTo(Vec2 destination);
    void stopMoveTo();
    void readyMove();
    /// Returns whether a target was locked.
    virtual bool searchTarget();
    void lockPerson(Person* enemy);
    void unLockPerson(bool searchAgain);
    /// The unit's formation has locked an opposing one, or has let go of it.
    virtual void lockFormation() {}
    void unLockFormation();

    // Damage; see Damage.cpp.

    /// What one hit deals; 0 when the target dodges.
    static int hurtCount(Person* attacker, Person* target, int attack, int multiplier);
    /// Returns whether the unit is dead. The attacker may be null.
    virtual bool hurt(Person* attacker, float damage, bool melee, bool showNumber);
    /// One blow by hand at the locked target.
    void applyHurtToTarget();
    void hitBySkill(SkillValue* skill, Hero* caster);
    void addBufAffect(const SkillBuffer* buffer) { changeStats(*buffer, 1); }
    void removeBufAffect(const SkillBuffer* buffer) { changeStats(*buffer, -1); }
    virtual void setDead();

    int slotIndex = 0;  ///< 0 for the general, then his soldiers
    int kind = 0;       ///< its troop
    bool isSoldier = true;
    bool isMelee = true;
    int moveSpeed = 150;  ///< points a second
    int chargeSpeed = 0;
    int attackRange = 40;
    float attackInterval = 0.5f;
    int atk = 20;
    int baseAtk = 20;  ///< what a halved attack returns to
    int def = 0;
    int hp = 100;
    int maxHp = 100;
    int skillProbability = -1;  ///< in ten-thousandths, for each attack
    bool dead = false;
    PersonActionType currentAction = ActionIdle;

    Handle<AnimationValue> model;
    Weak<Person> target;
    Weak<Formation> formation;
    Vec2 formationOffset;
    std::map<int, Weak<SkillBuffer>> buffers;  ///< by skill id
    PersonHPBar* hpBar = nullptr;

protected:
    /// `frameSide` is that of the model's frames, in the half points in which its anchor is given.
    bool initWithModel(int modelId, float frameSide);

    virtual void attackActionStart() {}
    virtual void attackActionFinsh();
    virtual void dieActionFinsh() = 0;
    virtual void startFollowPerson();
    virtual void stopFollowPerson();
    void faceTarget();
    void startAttackSound();

    /// Both draw their luck anew each time.
    virtual bool dodges() { return false; }
    virtual int drawCritMultiplier() { return 1; }

private:
    class AttackCycle;

    Animation* animationOf(PersonActionType type) const;
    Action* getActionWithType(PersonActionType type);
    void moveToComplete();
    void reSearch() { searchTarget(); }
    void updateFollow(float seconds);
    void stepTowardsTarget(float step, float distance);

    void changeStats(const SkillBuffer& buffer, float direction);
    void halveAtk();
    void resetAtk();
    void showDamage(float damage);
    /// Keeps a child readable whichever way the unit faces.
    void unmirror(Node* child) const { child->setScaleX(scaleX() < 0 ? -1 : 1); }

    std::array<Handle<Action>, ActionCharge + 1> animationActions;  ///< each built on first use
    Action* runningAction = nullptr;
    Handle<Action> moveToAction;
    PersonFace face = PersonFace::right;
    bool attacking = false;
    bool readyMoving = false;
    bool atkHalved = false;
};

}  // namespace kestal
