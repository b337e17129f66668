// Records of what activities and achievements give.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// The month card (t_month_card).
class YuekaValue : public RecordOf<YuekaValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_TEXT(f_context);
    KESTAL_TEXT(f_icon);
    KESTAL_INT(f_buy_ingot);
    KESTAL_INT(f_time);
    KESTAL_INT(f_reward_ingot);
    KESTAL_INT(f_reward_coin);
    KESTAL_INT(f_reward_item_id);
    KESTAL_INT(f_reward_item_count);
};

/// The columns that a day of logging in and a day of signing in share.
class DayRewardValue : public Record {
public:
    KESTAL_NUMBERED(f_item, 1, 3, "f_item{}");
    KESTAL_NUMBERED(f_item_count, 1, 3, "f_item{}_count");
    KESTAL_INT(f_coin);
    KESTAL_INT(f_ingot);
};

/// The gift for the n-th day of logging in (t_activity_login).
class Login30Value : public RecordOf<Login30Value, DayRewardValue> {
public:
    KESTAL_INT(f_login_day);
    KESTAL_INT(f_pet);
};

/// The gift for the n-th sign-in (t_activity_sign).
class QiandaoValue : public RecordOf<QiandaoValue, DayRewardValue> {
public:
    KESTAL_INT(f_sign_day);
};

/// One payout of the server-opening fund (t_activity_fund).
class FundValue : public RecordOf<FundValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_coin);
    KESTAL_INT(f_ingot);
    KESTAL_NUMBERED(f_reward_type, 1, 2, "f_reward_type_{}");  ///< below 1 nothing, 1 an item, otherwise a general
    KESTAL_NUMBERED(f_reward_id, 1, 2, "f_reward_id_{}");
    KESTAL_NUMBERED(f_reward_count, 1, 2, "f_reward_count_{}");
};

/// A goal and its reward (t_achieve).
class AchieveValue : public RecordOf<AchieveValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_TEXT(f_desc);
    KESTAL_INT(f_condition_parm);  ///< the progress it needs
    KESTAL_NUMBERED(f_reward_item, 1, 6, "f_reward_item{}");
    KESTAL_NUMBERED(f_reward_item_count, 1, 6, "f_reward_item{}_count");
    KESTAL_INT(f_reward_coin);
    KESTAL_INT(f_reward_ingot);
    KESTAL_INT(f_reward_petid);
};

}  // namespace kestal
