/*
 * Shows the totals of an automatic climb and, below them, its items in rows of five. init does all
 * the work in one pass: it fills the labels, gathers the items, and clones one row for every five
 * of them. The panel keeps nothing of the reward afterwards.
 */
#include "battle/tower/GetRewardPanel.h"

#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int roleExp = 899;
constexpr int generalExp = 906;
constexpr int coins = 907;
constexpr int stars = 933;
constexpr int rewardList = 888;
constexpr int emptyHint = 889;
constexpr int rowTemplate = 1087;
constexpr RewardCell cells[] = {{927, 928, 930, 1216},
                                {1051, 1052, 1054, 1218},
                                {1056, 1057, 1059, 1219},
                                {1061, 1062, 1064, 1220},
                                {1071, 1072, 1074, 1221}};
constexpr int close = 1340;
}  // namespace tag

class GetRewardListItem : public RowWidget {
public:
    /// Shows as many of the items as it has cells, each with its count, even of none.
    static GetRewardListItem* create(Widget* row, std::span<const Reward> items) {
        return make<GetRewardListItem>(row, items);
    }
    bool init(Widget* row, std::span<const Reward> items) {
        if (!RowWidget::init(row)) return false;
        showRewards(content, tag::cells, items, RewardCell::Count::timesAlways);
        return true;
    }
};

}  // namespace

bool GetRewardPanel::init(const Res16004TowerFightReward& reward) {
    if (!initWithLayout("reward_auto.ExportJson", PanelId::none, tag::close)) return false;
    widget<Label>(tag::roleExp)->setNumber(reward.roleexp());
    widget<Label>(tag::generalExp)->setNumber(reward.petexp());
    widget<Label>(tag::coins)->setNumber(reward.coin());
    widget<Label>(tag::stars)->setNumber(reward.star());

    RewardList items;
    for (const auto& item : reward.additems()) items.item(item.itemmodeid(), item.num());
    // With no items the loop below adds no rows, and the hint stands in their place.
    widget(tag::emptyHint)->setVisible(items.empty());
    const auto rewardRowTemplate = park(widget(tag::rowTemplate));
    auto* rewardList = widget<ListView>(tag::rewardList);
    // Twelve items make rows that start at 0, 5 and 10, the last with two items. Each row is
    // handed all that remain and shows only as many as it has cells.
    for (std::size_t first = 0; first < items.size(); first += std::size(tag::cells)) {
        rewardList->append(GetRewardListItem::create(rewardRowTemplate->clone(), std::span(items).subspan(first)));
    }
    return true;
}

}  // namespace kestal
