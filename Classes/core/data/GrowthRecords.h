// Records of how the role, generals and troops grow, of bonds, and of the tavern's prices.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// What a role level takes and brings (t_role_level).
class RoleLevelValue : public RecordOf<RoleLevelValue> {
public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_exp);        ///< length of this level's bar
    KESTAL_INT(f_pet_count);  ///< most generals in the formation
    KESTAL_INT(f_active_fun);
    KESTAL_TEXT(f_active_fun_desc);
    KESTAL_TEXT(f_active_fun_name);
    KESTAL_INT(f_add_sp);
    KESTAL_INT(f_pet_level);
    KESTAL_INT(f_soldier_level);
    KESTAL_INT(f_rencounter_prob);
    KESTAL_INT(f_rencounter_reward);
    KESTAL_INT(f_active_skill);
    KESTAL_INT(f_pet_max);  ///< most generals that he may recruit
};

/// The n-th purchase of skill points (t_role_mp).
class RoleMpValue : public RecordOf<RoleMpValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_role_level);
    KESTAL_INT(f_max);
    KESTAL_INT(f_consume_coin);
};

/// Experience that takes a general past a level (t_pet_uplevel).
class PetUpLevelValue : public RecordOf<PetUpLevelValue> {
public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_need_exp);
};

/// Points that take a general past a star (t_pet_star_uplevel).
class PetStarUpLevelValue : public RecordOf<PetStarUpLevelValue> {
public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_need_exp);
};

/// Coins that take a troop past a level (t_soldier_uplevel).
class SoldierUpLevelValue : public RecordOf<SoldierUpLevelValue> {
public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_resume);
};

/// What dismissing a general of a level returns (t_pet_fire).
class FireValue : public RecordOf<FireValue> {
public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_item_id);
    KESTAL_NUMBERED(f_item_count, 1, 5, "f_item{}_count");  ///< by star
};

/// A bond (t_phase).
class XiangxinValue : public RecordOf<XiangxinValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_condition);
    KESTAL_INT(f_condition_parm);
    KESTAL_INT(f_attribute_id);  ///< t_phase_property id
    KESTAL_TEXT(f_desc);         ///< a pattern for `formatText`
    KESTAL_TEXT(f_remarks);
};

/// What a bond adds (t_phase_property).
class PhasePropertyValue : public RecordOf<PhasePropertyValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_add_value);  ///< in ten-thousandths
};

/// The price of a draw in the tavern (t_pet_random).
class PetRandomValue : public RecordOf<PetRandomValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_resume_res_type);
    KESTAL_INT(f_resume_res_count);
};

}  // namespace kestal
