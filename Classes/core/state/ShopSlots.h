// What a purchase changes in the shop that sold it.
#pragma once

#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"

namespace kestal {

/// False when the slot bought from is not among these.
inline bool countPurchase(GameDataManager::ShopSlots& slots, const Res5004ShopBuySuccess& purchase) {
    const auto found = slots.find(purchase.shopid());
    if (found == slots.end()) return false;
    MsgBeanShopItem& slot = found->second;
    slot.set_daysum(saturated(std::int64_t{slot.daysum()} + purchase.sum()));
    slot.set_iscanbuy(purchase.iscanbuy());
    return true;
}

}  // namespace kestal
