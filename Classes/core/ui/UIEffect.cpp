/*
 * Plays a row of t_skilleffect as a frame animation on a sprite. showAt creates the effect, init
 * looks the row up, and play sets the first frame before it runs the steps. Only an effect that
 * does not loop gets the last step, which removes it.
 */
#include "core/ui/UIEffect.h"

#include "core/data/SqliteHelper.h"
#include "core/ui/ActionUtils.h"

namespace kestal {

bool FrameEffect::play(const SkillEffectValue* effect, float anchorUnits, bool loop) {
    constexpr float frameDelay = 1.f / 12;
    if (!effect || !setPicture(effect->f_prefix + "_0001.png")) return false;
    // With 400 units to a side, an f_anchor_x of 200 becomes 0.5, the middle of the frame.
    setAnchor(Vec2(effect->f_anchor_x / anchorUnits, effect->f_anchor_y / anchorUnits));
    std::vector steps{act::animate(ActionUtils::createAnimation(frameDelay, 1, effect->f_frame_num,
                                                                effect->f_prefix + "_%04d.png", effect->f_prefix))};
    if (!loop) steps.push_back(act::call([this] { effectActionFinsh(); }));
    run(ActionUtils::createActionSequence(steps, loop));
    return true;
}

bool UIEffect::init(int effectId) {
    constexpr float anchorUnits = 400;
    // The frames come first, because play fails when it cannot set the first one by name.
    pictures::addFrames(frameList);
    return play(SqliteHelper::getInstance()->getSkillEffectValueWithIndex(effectId), anchorUnits, false);
}

UIEffect* UIEffect::showAt(int effectId, Node* parent, const Node* over, Vec2 offset) {
    auto* effect = create(effectId);
    if (effect) {
        // The two nodes may have different parents, so the place is carried over through world
        // coordinates.
        effect->setPosition(parent->fromWorld(over->worldPosition()) + offset);
        parent->addChild(effect);
    }
    return effect;
}

}  // namespace kestal
