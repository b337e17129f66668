// Reading rewards out of static rows.
#include "rules/Rewards.h"

namespace kestal::server {

ItemType itemType(StaticData& data, int model) { return ItemType{data.row("t_item_common", model)["f_type"]}; }

// A currency is judged by its count alone. An item or a general also needs an id above 0, so an
// item with id 0 and count 5 is empty.
bool isEmpty(const Reward& reward) {
    return reward.count <= 0 || (reward.kind != Reward::Kind::currency && reward.id <= 0);
}

Reward rewardLine(const Row& line) { return {Reward::Kind{line["f_type"]}, line["f_goods_id"], line["f_count"]}; }

Rewards rewardGroup(StaticData& data, int group) {
    Rewards rewards;
    for (const auto* line : data.rowsWhere("t_reward", "f_group", group)) rewards.push_back(rewardLine(*line));
    return rewards;
}

// Unused columns stay in the list, so an entry keeps the position of its column; isEmpty() tells
// them apart.
Rewards itemColumns(const Row& row, const char* idPattern, const char* countPattern, int columns) {
    Rewards items;
    for (int column = 1; column <= columns; ++column) {
        items.push_back(
            Reward::item(row.at(fmt::runtime(idPattern), column), row.at(fmt::runtime(countPattern), column)));
    }
    return items;
}

}  // namespace kestal::server
