// Records of those who fight: generals, soldiers, their animated models, and the campaign's opponents.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// A general, or the leader of a summoned troop (t_pet).
class HeroValue : public RecordOf<HeroValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_missile);  ///< 0: fights hand to hand
    KESTAL_INT(f_star);
    KESTAL_INT(f_quality);
    KESTAL_INT(f_job);         ///< his t_soldier id
    KESTAL_TEXT(f_icon_id);    ///< troop badge; like the two faces a picture name without ".png"
    KESTAL_INT(f_res_model);   ///< t_model_info id, and the name of his full figure
    KESTAL_TEXT(f_res_face);   ///< bust
    KESTAL_TEXT(f_res_face2);  ///< small face
    KESTAL_INT(f_init_soldier);
    KESTAL_INT(f_cost);
    KESTAL_INT(f_min_hurt);
    KESTAL_INT(f_init_hp);
    KESTAL_INT(f_init_atk);
    KESTAL_INT(f_init_def);
    KESTAL_INT(f_init_crit);
    KESTAL_INT(f_init_dodge);
    KESTAL_INT(f_move_speed);
    KESTAL_INT(f_atk_move_speed);  ///< while charging
    KESTAL_INT(f_atk_distance);
    KESTAL_INT(f_matrix_distance);  ///< how far his formation looks for an opponent
    KESTAL_INT(f_level_add_hp);
    KESTAL_INT(f_level_add_atk);
    KESTAL_INT(f_level_add_def);
    KESTAL_INT(f_level_add_crit);
    KESTAL_INT(f_max_crit);
    KESTAL_INT(f_level_add_dodge);
    KESTAL_INT(f_max_dodge);
    KESTAL_INT(f_passive_skill);  ///< t_skill id; below 1 for none
    KESTAL_INT(f_skill);          ///< likewise
    KESTAL_TEXT(f_desc);
    KESTAL_NUMBERED(f_phase_id, 1, 3, "f_phase_id_{}");  ///< his bonds
    KESTAL_INT(f_extract);
    KESTAL_INT(f_atk_rate);  ///< milliseconds between attacks
    KESTAL_INT(f_prompt);    ///< 0: his kills and his death are not announced
};

/// A kind of troop (t_soldier).
class SoldierValue : public RecordOf<SoldierValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_missile);    ///< 0: fights hand to hand
    KESTAL_INT(f_res_model);  ///< t_model_info id on the player's side
    KESTAL_INT(f_res_face);
    KESTAL_INT(f_is_half);
    KESTAL_INT(f_init_hp);
    KESTAL_INT(f_init_atk);
    KESTAL_INT(f_init_def);
    KESTAL_INT(f_move_speed);
    KESTAL_INT(f_atk_speed);  ///< speed while charging
    KESTAL_INT(f_atk_distance);
    KESTAL_INT(f_atk_rate);  ///< milliseconds between attacks
    KESTAL_INT(f_level_add_hp);
    KESTAL_INT(f_level_add_atk);
    KESTAL_INT(f_level_add_def);
    KESTAL_TEXT(f_desc);
    KESTAL_INT(f_hurt_min);
    KESTAL_NUMBERED(f_expand_item, 11, 20, "f_expand{}_item");  ///< by the troop size reached
    KESTAL_NUMBERED(f_expand_count, 11, 20, "f_expand{}_count");
    KESTAL_NUMBERED(f_expand_coin, 11, 20, "f_expand{}_coin");
    KESTAL_INT(f_enemy_model);
};

/// A unit's frames, anchor and missile (t_model_info).
class AnimationValue : public RecordOf<AnimationValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_TEXT(f_prefix);
    KESTAL_INT(f_idle_frame_num);
    KESTAL_INT(f_walk_frame_num);
    KESTAL_INT(f_attack_frame_num);
    KESTAL_INT(f_die_frame_num);
    KESTAL_INT(f_assault_frame_num);
    KESTAL_INT(f_anchor_x);
    KESTAL_INT(f_anchor_y);
    KESTAL_TEXT(f_trajectory);  ///< the missile's frame; empty or "0" for none
    KESTAL_INT(f_radian);       ///< height of the missile's arc
    KESTAL_INT(f_start_angle);
    KESTAL_INT(f_start_x);
    KESTAL_INT(f_start_y);
};

/// An opposing formation (t_monster).
class MonsterValue : public RecordOf<MonsterValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_petid);
    KESTAL_INT(f_pet_level);
    KESTAL_INT(f_soldier);
    KESTAL_INT(f_soldier_level);
    KESTAL_INT(f_quality);
};

}  // namespace kestal
