// Records of skills and of the frame effects that battles and screens show.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// A general's or the role's skill (t_skill), with the running cost of casting it.
class SkillValue : public RecordOf<SkillValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_job);
    KESTAL_INT(f_icon);
    KESTAL_INT(f_onwer_type);
    KESTAL_INT(f_trigger_type);
    KESTAL_INT(f_trigger_parm_1);
    KESTAL_INT(f_sequent_type);  ///< not 0: a buff
    KESTAL_INT(f_sequent_parm);
    KESTAL_INT(f_effec_type);
    KESTAL_TEXT(f_desc);  ///< a pattern for `formatText`
    KESTAL_INT(f_hurt_type);
    KESTAL_INT(f_range_radius);
    KESTAL_INT(f_range_type);
    KESTAL_INT(f_pet_id);
    KESTAL_INT(f_pet_count);
    KESTAL_INT(f_first_mp);
    KESTAL_INT(f_mp);  ///< ten-thousandths by which each cast multiplies the cost
    KESTAL_INT(f_target);
    KESTAL_INT(f_target_max);
    KESTAL_INT(f_change_type);
    KESTAL_INT(f_change_type2);
    KESTAL_INT(f_change_num);
    KESTAL_NUMBERED(f_level_value, 1, 10, "f_level{}_value");
    KESTAL_NUMBERED(f_uplevel_itemid, 2, 10, "f_uplevel{}_itemid");  ///< by the level reached
    KESTAL_NUMBERED(f_uplevel_itemcount, 2, 10, "f_uplevel{}_itemcount");
    KESTAL_NUMBERED(f_uplevel_coin, 2, 10, "f_uplevel{}_coin");
    KESTAL_INT(f_active_level);  ///< role level that unlocks it
    KESTAL_INT(f_pre_effect);
    KESTAL_INT(f_hit_effect);
    KESTAL_INT(f_sub_effect);
    KESTAL_INT(f_prob_star_coefficient);
    KESTAL_INT(f_prompt);  ///< 1: announced on the HUD

    /// Skill points that the next cast costs.
    int stepPoint = 0;

    bool init(const Row& row);

    int getSkillValue(int level) const { return f_level_value[level]; }
    bool isPassive() const { return f_trigger_type == 0; }

    /// Raises the cost after a cast, and returns it.
    int nextStepPoint();
};

/// A frame animation (t_skilleffect).
class SkillEffectValue : public RecordOf<SkillEffectValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_frame_num);
    KESTAL_INT(f_loop);
    KESTAL_INT(f_anchor_x);
    KESTAL_INT(f_anchor_y);
    KESTAL_INT(f_offset_x);
    KESTAL_INT(f_offset_y);
    KESTAL_TEXT(f_prefix);
};

}  // namespace kestal
