/*
 * Turns table rows and sums of money into Reward values and draws them in cells. A Reward's
 * picture doubles as its sign of being there: RewardList::add() skips one without it, and show()
 * hides the cell. The record that a Reward carries decides which tip its button gets.
 */
#include "core/ui/RewardCell.h"

#include "base/Log.h"
#include "core/ui/Stars.h"
#include "core/ui/TipsManager.h"

namespace kestal {
namespace {

Reward unknown(const char* kind, int modelId) {
    log::warning("there is no {} {}", kind, modelId);
    return {};
}

std::string countText(const Reward& reward, RewardCell::Count style) {
    if (style == RewardCell::Count::plain) return std::to_string(reward.count);
    if (style == RewardCell::Count::timesAlways) return "x" + std::to_string(reward.count);
    // A count of 1 ends here; other counts fall through, so 3 gives "x3" and 0 gives nothing.
    if (style == RewardCell::Count::timesFromTwo && reward.count == 1) return "";
    // Item() sets stars for equipment alone, so one sword with 3 stars shows no count, while one
    // potion shows "x1".
    const bool singlePiece = style == RewardCell::Count::timesUnlessPiece && reward.stars > 0 && reward.count == 1;
    return reward.count < 1 || singlePiece ? "" : "x" + std::to_string(reward.count);
}

void registerTip(Widget* button, const Reward& reward) {
    auto* tips = TipsManager::getInstance();
    if (reward.heroRecord) {
        tips->registerHeroTips(button, reward.heroRecord);
    } else if (reward.itemRecord && reward.itemRecord->isEquipment()) {
        tips->registerEquipTips(button, SqliteHelper::getInstance()->getEquipItemWithIndex(reward.itemRecord->f_id), 1);
    } else {
        // Money and the empty reward arrive here with a null record: nothing new is registered,
        // but the button's former tip is dropped.
        tips->registerDaoJuTips(button, reward.itemRecord);
    }
}

}  // namespace

Reward Reward::item(int modelId, int count) {
    if (modelId < 1) return {};
    auto* row = SqliteHelper::getInstance()->getCommonItemWithIndex(modelId);
    if (!row) return unknown("item", modelId);
    // The quality of an item that is not equipment is left out, which keeps its stars at 0.
    return {pictureNamed(row->f_ico), row->f_name, count, row->isEquipment() ? row->f_quality : 0, row};
}

Reward Reward::general(int modelId) {
    if (modelId < 1) return {};
    auto* row = SqliteHelper::getInstance()->getHeroInfoWithIndex(modelId);
    if (!row) return unknown("general", modelId);
    return {.picture = pictureNamed(row->f_res_face2), .name = row->f_name, .stars = row->f_star, .heroRecord = row};
}

Reward Reward::coins(int count) { return {"tubiao2.png", "铜币", count}; }

Reward Reward::ingots(int count) { return {"tubiao3.png", "元宝", count}; }

RewardList& RewardList::add(Reward reward) {
    if (!reward.isEmpty()) push_back(std::move(reward));
    return *this;
}

void RewardCell::show(Node* view, const Reward& reward, Count style) const {
    for (const int tag : {button, picture, count, stars}) {
        if (tag != none) view->widget(tag)->setVisible(!reward.isEmpty());
    }
    view->widget<Image>(picture)->setPicture(reward.picture);
    if (count != none) view->widget<Label>(count)->setText(countText(reward, style));
    if (stars != none) showStars(view->widget<LoadingBar>(stars), reward.stars);
    // Runs for the empty reward too, or the hidden button would keep its old tip.
    if (button != none) registerTip(view->widget(button), reward);
}

void showRewards(Node* view, std::span<const RewardCell> cells, std::span<const Reward> rewards,
                 RewardCell::Count style) {
    // With 4 cells and 2 rewards, the last two cells get the empty reward; rewards beyond the last
    // cell are not shown.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].show(view, i < rewards.size() ? rewards[i] : Reward(), style);
}

}  // namespace kestal
