// The frame animations of t_skilleffect, as a battle shows them.
#pragma once

#include "core/data/SkillRecords.h"
#include "scene/Sprite.h"

namespace kestal {

class BattleEffect : public Sprite {
public:
    /// The animation has played. Removes the effect.
    virtual void effectActionFinsh() { removeFromParent(); }

protected:
    void play(const SkillEffectValue& row, bool loop);
};

/// Plays once, as for a dodge or a critical hit.
class CommonEffect : public BattleEffect {
public:
    /// Null when there is no such effect.
    static CommonEffect* create(int effectId) { return make<CommonEffect>(effectId); }
    bool init(int effectId);
};

/// Before the skill lands, where it lands, and on a unit for as long as it lasts.
enum class SkillEffectType { pre, hit, sub };

/// One of a skill's three effects. It starts at its row's offset.
class SkillEffectBase : public BattleEffect {
public:
    /// Null when the skill has no effect of that type.
    static SkillEffectBase* create(SkillValue* skill, SkillEffectType type) {
        return make<SkillEffectBase>(skill, type);
    }
    /// Returns whether there is an effect; without one the sprite shows nothing.
    bool init(SkillValue* source, SkillEffectType type);

    void moveBy(Vec2 offset) { setPosition(position() + offset); }
    /// A skill that has no animation to wait for lands at once.
    void finishIfUnseen();

protected:
    Handle<SkillValue> skill;

private:
    bool animated = false;
};

}  // namespace kestal
