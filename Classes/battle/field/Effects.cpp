/*
 * Plays the animations of t_skilleffect rows: the init methods look up a row and hand it to play,
 * which sets frame and anchor and starts the cycle. An effect that plays once ends in
 * effectActionFinsh, while a looping one stays until it is removed from elsewhere.
 */
#include "battle/field/Effects.h"

#include "battle/field/BattleTables.h"
#include "core/ui/ActionUtils.h"

namespace kestal {
namespace {

constexpr float frameSide = 960.00006f;  ///< in the half points in which anchors are given
constexpr float frameDelay = 1.f / 12;
/// Shown by an effect that a skill does not have, which is hidden.
constexpr auto standInFrame = "attack_common_hit_0001.png";
constexpr auto standInSubFrame = "caidao_daiji_0001.png";

int effectOf(const SkillValue& skill, SkillEffectType type) {
    if (type == SkillEffectType::pre) return skill.f_pre_effect;
    return type == SkillEffectType::hit ? skill.f_hit_effect : skill.f_sub_effect;
}

}  // namespace

void BattleEffect::play(const SkillEffectValue& row, bool loop) {
    auto* animation =
        ActionUtils::createAnimation(frameDelay, 1, row.f_frame_num, row.f_prefix + "_%04d.png", row.f_prefix);
    if (!animation->frames.empty()) setFrame(animation->frames.front());
    setAnchor(Vec2(row.f_anchor_x / frameSide, row.f_anchor_y / frameSide));
    Action* cycle = act::animate(animation);
    run(loop ? act::forever(cycle) : act::sequence({cycle, act::call([this] { effectActionFinsh(); })}));
}

bool CommonEffect::init(int effectId) {
    const auto* row = battleTables::effect(effectId);
    if (row) play(*row, false);
    return row;
}

// The skill is stored before anything can fail, so it is there even when the result is false.
bool SkillEffectBase::init(SkillValue* source, SkillEffectType type) {
    skill = source;
    const int effectId = effectOf(*skill, type);
    // An id below 1 means that the skill has no such effect.
    if (effectId < 1) {
        setPicture(type == SkillEffectType::sub ? standInSubFrame : standInFrame);
        setVisible(false);
        return false;
    }
    const auto* row = battleTables::effect(effectId);
    animated = row;
    setVisible(animated);
    if (!animated) return false;
    play(*row, row->f_loop == 1);
    setPosition(Vec2(row->f_offset_x, row->f_offset_y));
    return true;
}

void SkillEffectBase::finishIfUnseen() {
    // Without an animation nothing else would call the finish. The sprite may be gone afterwards,
    // so callers should not touch it again.
    if (!animated) effectActionFinsh();
}

}  // namespace kestal
