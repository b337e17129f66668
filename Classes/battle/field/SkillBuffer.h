// A buff: a skill that sits on a unit, changes its stats for as long as it is there, and may hurt it every second.
#pragma once

#include "battle/field/Effects.h"
#include "battle/field/Hero.h"

namespace kestal {

enum class BufferKind { none = 0, lasting = 1, timed = 2, whileLocked = 3 };

class SkillBuffer : public SkillEffectBase {
public:
    static SkillBuffer* create(SkillValue* skill, Hero* caster, Person* target) {
        return make<SkillBuffer>(skill, caster, target);
    }
    bool init(SkillValue* source, Hero* general, Person* unit);

    BufferKind getBufferType() const;
    void removeBuffer();

    // What the buff adds to each stat. A percentage is of the stat as it is now, so undoing one leaves a little less.
    float add_atk() const;
    float add_def() const;
    float add_mapHp() const;
    float add_attack_delay() const;  ///< the seconds that it takes off an attack
    float add_skill_probability() const;

private:
    float changeOf(int stat, float current) const;
    void onEnter() override;
    void onExit() override;
    void hurt();
    void bufferTimeOver() { removeBuffer(); }
    void effectActionFinsh() override { removeBuffer(); }

    Weak<Person> target;
    Weak<Hero> caster;
    int value = 0;  ///< the skill's, at the caster's level
};

}  // namespace kestal
