/*
 * Joins an owned item to its table record and draws both. The record is fetched once, but the
 * level is looked up at each call, so a piece that a panel holds for long still shows its present
 * level.
 */
#include "army/generals/Piece.h"

#include "base/Log.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Stars.h"

namespace kestal {

Piece::Piece(const MsgBeanItemInfo& item)
    : itemId(item.itemid()), equipValue(SqliteHelper::getInstance()->getEquipItemWithIndex(item.itemmodeid())) {
    if (!equipValue) log::warning("there is no equipment {}", item.itemmodeid());
}

int Piece::level() const {
    const MsgBeanItemInfo* item = gameData().getEquipment(itemId);
    return item ? item->level() : 0;
}

int Piece::slot() const {
    // All weapons share the first slot; each later type has one of its own.
    constexpr int lastWeaponType = 8;
    if (!equipValue || equipValue->f_type < 1) return 0;
    // Types 1 to 8 all give slot 1, because the difference is held at 0. Type 9 gives 2, and type
    // 12 gives 5.
    return 1 + std::max(0, equipValue->f_type - lastWeaponType);
}

std::vector<const Attribute*> Piece::show(Node* view, const Tags& tags) const {
    view->widget<Image>(tags.picture)->setPicture(equipValue ? pictureNamed(equipValue->f_ico) : "");
    view->widget<Label>(tags.level)->setText("Lv" + std::to_string(level()));
    view->widget<Label>(tags.name)->setText(equipValue ? equipValue->f_name : "");
    showStars(view->widget<LoadingBar>(tags.quality), quality());
    return showAttributes(view, tags.attributes, equipValue, level());
}

}  // namespace kestal
