// The kinds of items, and the several ways in which the static tables spell out a reward.
#pragma once

#include "Server.h"
#include "rules/StaticData.h"

namespace kestal::server {

/// `f_type` of t_item_common.
enum class ItemType { equipment = 1, giftPack = 2, box = 3, book = 4, supply = 8, lockedBox = 10, fragment = 11 };

ItemType itemType(StaticData& data, int model);

/// Currencies beyond coins and ingots. Only packs and supplies give them, as only their answer can report them.
constexpr int staminaId = 2;
constexpr int roleExpId = 3;

/// An entry whose id or count is 0 stands for an unused column, and gives nothing.
using Rewards = std::vector<Reward>;

bool isEmpty(const Reward& reward);
/// One row of t_reward.
Reward rewardLine(const Row& line);
Rewards rewardGroup(StaticData& data, int group);
/// The items in the columns `idPattern` and `countPattern`, numbered from 1 to `columns`.
Rewards itemColumns(const Row& row, const char* idPattern, const char* countPattern, int columns);

/// What a won fight brings.
struct Spoils {
    int coins = 0;
    int roleExp = 0;
    int generalExp = 0;
    Rewards items = {};
};

}  // namespace kestal::server
