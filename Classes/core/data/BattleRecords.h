// Records of what the player fights for: stages, chapters, tower floors and arena ranks.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// One fight of the campaign (t_stage).
class StageValue : public RecordOf<StageValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_level);
    KESTAL_INT(f_type);  ///< 3: generals only
    KESTAL_INT(f_index);
    KESTAL_INT(f_battle_id);
    KESTAL_INT(f_max_count);    ///< fights a day
    KESTAL_INT(f_resume_sp);    ///< stamina it costs
    KESTAL_INT(f_start1_time);  ///< seconds within which it earns one star
    KESTAL_INT(f_start2_time);
    KESTAL_INT(f_start3_time);
    KESTAL_INT(f_reward_exp);
    KESTAL_INT(f_reward_coin);
    KESTAL_INT(f_reward_officer_exp);
    KESTAL_NUMBERED(f_reward_item, 1, 2, "f_reward_item{}");
    KESTAL_NUMBERED(f_reward_item_count, 1, 2, "f_reward_item{}_count");
    KESTAL_NUMBERED(f_rewarditem_prob, 1, 2, "f_rewarditem{}_prob");
    KESTAL_INT(f_power);
    KESTAL_NUMBERED(f_skill, 1, 6, "f_skill{}");
    KESTAL_NUMBERED(f_skill_level, 1, 6, "f_skill{}_level");
    KESTAL_NUMBERED(f_monster, 1, 20, "f_monster{}");  ///< by slot
    KESTAL_INT(f_fight_pow);
    KESTAL_TEXT(f_theme_image);  ///< the battle map's name
};

/// A chapter of the campaign (t_battle).
class BattleValue : public RecordOf<BattleValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_type);
    KESTAL_INT(f_index);
    KESTAL_INT(f_map);
    KESTAL_TEXT(f_stage);        ///< ids between vertical bars
    KESTAL_TEXT(f_cream_stage);  ///< the elite ones
    KESTAL_TEXT(f_desc);
    KESTAL_NUMBERED(f_common_star, 1, 3, "f_common_star{}");  ///< stars that open each chest
    KESTAL_NUMBERED(f_common_reward, 1, 3, "f_common_reward{}");
    KESTAL_NUMBERED(f_cream_star, 1, 3, "f_cream_star{}");
    KESTAL_NUMBERED(f_cream_reward, 1, 3, "f_cream_reward{}");
};

/// A floor (t_tower).
class TowerValue : public RecordOf<TowerValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_level);
    KESTAL_TEXT(f_name);
    KESTAL_INT(f_reward_exp);
    KESTAL_INT(f_reward_pet_exp);
    KESTAL_INT(f_reward_coin);
    KESTAL_NUMBERED(f_reward_item_id, 1, 2, "f_reward_item_id_{}");
    KESTAL_NUMBERED(f_reward_item_count, 1, 2, "f_reward_item_count_{}");
    KESTAL_TEXT(f_backgroud);  ///< the battle map's name
    KESTAL_INT(f_star_time_3);
    KESTAL_INT(f_star_time_2);
    KESTAL_INT(f_star_time_1);
};

/// A blessing bought with the tower's stars (t_tower_buff).
class TowerBuffValue : public RecordOf<TowerBuffValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_star);
    KESTAL_INT(f_type);
    KESTAL_INT(f_value);
    KESTAL_TEXT(f_context);
};

/// What a tier of ranks earns (t_arena_reward).
class ArenaRewardValue : public RecordOf<ArenaRewardValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_copper);
    KESTAL_INT(f_ingot);
    KESTAL_INT(f_reward_item1);
    KESTAL_INT(f_reward_item1_count);
};

}  // namespace kestal
