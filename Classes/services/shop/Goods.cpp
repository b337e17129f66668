/*
 * Turns a slot from the server into something that can be shown: either an item with its database
 * record, or coins, which have none. A null record therefore means coins in the rest of the code.
 */
#include "services/shop/Goods.h"

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/data/Format.h"
#include "core/ui/Numbers.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

constexpr int sellsCoins = 5;

}  // namespace

std::optional<Goods> Goods::of(const MsgBeanShopItem& slot) {
    // Checked before the lookup, so a coin slot's item id is never used.
    if (slot.type() == sellsCoins) return Goods{slot, nullptr};
    if (auto* record = SqliteHelper::getInstance()->getCommonItemWithIndex(slot.itemid())) return Goods{slot, record};
    log::warning("the shop's slot {} sells the unknown item {}", slot.shopid(), slot.itemid());
    return std::nullopt;
}

// A maximum of 5 with 2 bought leaves 3; -1 with none bought gives -1. The subtraction is done in
// 64 bits and then brought into the range of an int.
int Goods::purchasesLeft() const { return saturated(std::int64_t{slot.daymaxsum()} - slot.daysum()); }

void Goods::show(Node* view, const Tags& tags) const {
    const int pieces = slot.oncesum();
    const auto coins = Reward::coins(pieces);
    view->widget<Image>(tags.picture)->setPicture(record ? pictureNamed(record->f_ico) : coins.picture);
    view->widget<Label>(tags.name)->setText(record ? record->f_name : coins.name);
    view->widget<Label>(tags.description)
        ->setText(record ? record->f_desc : formatText(constantText(constant::coinGoodsText), {pieces}));
    view->widget<Label>(tags.pieces)->setText(pieces > 1 ? "x" + std::to_string(pieces) : "");
}

}  // namespace kestal
