// Frame effects of the table t_skilleffect.
#pragma once

#include "core/data/SkillRecords.h"
#include "scene/Sprite.h"

namespace kestal {

/// The base of all of them, on the screens and in battle.
class FrameEffect : public Sprite {
public:
    /// What happens when an effect that plays once has ended: it removes itself.
    virtual void effectActionFinsh() { removeFromParent(); }

protected:
    /// Starts the row's frames, whose anchor is given in `anchorUnits` to a frame's side. False when the row or its
    /// first frame is missing.
    bool play(const SkillEffectValue* effect, float anchorUnits, bool loop);
};

/// A flourish on a screen. The caller places it.
class UIEffect : public FrameEffect {
public:
    static constexpr auto frameList = "uiEffect.plist";

    /// Null when there is no such effect.
    static UIEffect* create(int effectId) { return make<UIEffect>(effectId); }
    bool init(int effectId);

    /// Plays the effect in `parent`, at the place where the node `over` is, moved by `offset`, and returns it.
    static UIEffect* showAt(int effectId, Node* parent, const Node* over, Vec2 offset = {});
};

}  // namespace kestal
