// What the sign-in and the login rewards share: a day's state and its gifts.
#pragma once

#include "core/ui/RewardCell.h"

namespace kestal {

enum class LoginRewardState { claimable = 0, claimed = 1, notYetDue = 2 };

inline std::string dayText(int day) { return "第" + std::to_string(day) + "天"; }

/// Items first, then coins, then ingots. Nothing for a day without a row.
inline RewardList rewardsOf(const DayRewardValue* day) {
    RewardList rewards;
    if (!day) return rewards;
    for (int i = day->f_item.first; i <= day->f_item.last; ++i) rewards.item(day->f_item[i], day->f_item_count[i]);
    return rewards.coins(day->f_coin).ingots(day->f_ingot);
}

}  // namespace kestal
