// A general: a unit that can dodge, strike critically and use a skill. The leaders of summoned formations are generals
// too, among them the arrow tower, which shoots from where it stands, and the decoy, which draws attacks on itself.
#pragma once

#include "battle/field/Soldier.h"

namespace kestal {

/// When a general's skill fires (t_skill `f_trigger_type`).
enum class SkillTriggerType { built = 0, attack = 1, move = 2, formationLocks = 3, hitTaken = 5 };

class Hero : public Soldier {
public:
    /// Null when the static data lacks the general or his model.
    static Hero* create(const MsgBeanPet& record);
    bool init(const MsgBeanPet& record);

    void startMoveTo(Vec2 destination) override;
    bool searchTarget() override;
    void lockFormation() override;
    bool hurt(Person* attacker, float damage, bool melee, bool showNumber) override;
    void setDead() override;

    MsgBeanPet pet;
    Handle<HeroValue> heroValue;
    Handle<SkillValue> skill;  ///< null when he has none

private:
    void initData();
    void onEnter() override;
    bool dodges() override;
    int drawCritMultiplier() override;

    // His skill.
    bool isTriggeredBy(SkillTriggerType trigger) const;
    bool skillActivation() const;
    void attackActionStart() override { startKillEffect(); }
    void attackActionFinsh() override;
    void startKillEffect();
    /// For the triggers whose hit follows after a moment.
    void windUpOn(SkillTriggerType trigger);
    void showPreEffect();
    void hitSkillEffect();

    // The arrow tower and the decoy.
    bool leads(int formationIndex) const;
    bool reaches(Vec2 place) const { return areWithin(position(), place, heroValue->f_atk_distance); }
    Person* bestTargetInReach() const;
    void startFollowPerson() override;
    void stopFollowPerson() override;
    void jianlouTargetTest();
    void missPersonTest();
    void yibingAttack();

    bool skillPending = false;
};

}  // namespace kestal
