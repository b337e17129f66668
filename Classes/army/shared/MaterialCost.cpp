#include "army/shared/MaterialCost.h"

#include "core/net/HttpConnect.h"
#include "core/state/ShopSlots.h"
#include "core/ui/Numbers.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

constexpr int materialShop = 0;

struct Order {
    int shopId;
    int buyCount;  ///< in packs
    std::int64_t pieces;
    std::int64_t price;
};

/// The fewest packs that cover the shortfall.
std::optional<Order> orderFor(const MaterialCost& cost) {
    const auto& slots = gameData().shopItemsByItemId[materialShop];
    const auto found = slots.find(cost.materialId);
    const std::int64_t missing = std::int64_t{cost.needCount} - cost.haveCount();
    if (!gameData().regionalEdition || cost.needCount <= 0 || missing <= 0 || found == slots.end()) return {};
    const MsgBeanShopItem& slot = found->second;
    const std::int64_t packSize = std::max(1, slot.oncesum());
    const std::int64_t packs = saturated((missing + packSize - 1) / packSize);
    return Order{slot.shopid(), static_cast<int>(packs), packs * packSize, packs * slot.price()};
}

void showMaterial(Node* view, int buttonTag, int materialId) {
    const RewardCell cell{buttonTag, buttonTag, RewardCell::none, RewardCell::none};
    cell.show(view, Reward::item(materialId, 1));
}

}  // namespace

MaterialCost MaterialCost::ofSkill(const SkillValue& skill, int level) {
    if (level >= topSkillLevel) return {};
    return {skill.f_uplevel_itemid[level + 1], skill.f_uplevel_itemcount[level + 1], skill.f_uplevel_coin[level + 1]};
}

int MaterialCost::haveCount() const { return gameData().itemCount(materialId); }

void MaterialCost::show(Node* view, const Tags& tags) const {
    showMaterial(view, tags.material, materialId);
    view->widget<Label>(tags.count)->setText(fractionText(haveCount(), needCount));
    view->widget<Label>(tags.coins)->setNumber(coins);
}

void MaterialCost::showOffer(Node* view, const OfferTags& tags) const {
    const auto order = orderFor(*this);
    view->widget(tags.group)->setVisible(order.has_value());
    view->widget(tags.button)->setEnabled(order.has_value());
    if (!order) return;
    showMaterial(view, tags.material, materialId);
    view->widget<Label>(tags.count)->setNumber(order->pieces);
    view->widget<Label>(tags.price)->setNumber(order->price);
}

void MaterialCost::buyMissing() const {
    const auto order = orderFor(*this);
    if (!order) return;
    Req5003ShopBuy request;
    request.set_shopid(order->shopId);
    request.set_sum(order->buyCount);
    sendRequest(code::reqShopBuy, request);
}

void applyMaterialPurchase(const Res5004ShopBuySuccess& purchase) {
    gameData().updateItems(purchase.infos());
    gameData().add_ingot(purchase.consume());
    countPurchase(gameData().shopItemsByShopId[materialShop], purchase);
}

}  // namespace kestal
