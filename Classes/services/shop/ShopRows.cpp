/*
 * Fills a cloned row from its goods and hands those goods to a callback when the buy button is
 * tapped. ShopRow does what both kinds of row share, using the tags that the derived class passes
 * in; the derived init then adjusts what its own layout has in addition.
 */
#include "services/shop/ShopRows.h"

#include "core/ui/Attributes.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
namespace fixed {
constexpr Goods::Tags goods{.picture = 52, .name = 229, .description = 54, .pieces = 749};
constexpr int price = 55;
constexpr int purchasesLeft = 339;
constexpr int purchasesLeftCaption = 340;
constexpr int buy = 57;
constexpr int soldOutMark = 343;
}  // namespace fixed

namespace refreshable {
constexpr Goods::Tags goods{.picture = 17, .name = 228, .description = 32, .pieces = 508};
constexpr int price = 31;
constexpr int purchasesLeft = 329;
constexpr int buy = 28;
constexpr int soldOutMark = 968;
constexpr int stars = 430;
constexpr int attributeGroup = 19;
constexpr AttributeRowTags attributes[] = {
    {155, 20, 165, 21}, {156, 23, 166, 22}, {157, 24, 167, 25}, {158, 27, 168, 26}};
}  // namespace refreshable
}  // namespace tag

}  // namespace

bool ShopRow::init(Widget* row, const Goods& sold, const Tags& tags) {
    if (!RowWidget::init(row)) return false;
    // The row keeps its own copy, which buttonHandler passes on long after init has returned.
    goods = sold;
    goods.show(this, tags.goods);
    widget<Label>(tags.price)->setNumber(goods.slot.price());
    widget<Label>(tags.purchasesLeft)->setNumber(goods.purchasesLeft());
    widget(tags.buy)->setEnabled(goods.canBeBought());
    widget(tags.buy)->onTap(this, &ShopRow::buttonHandler);
    widget(tags.soldOutMark)->setVisible(!goods.canBeBought());
    return true;
}

void ShopRow::buttonHandler(Widget*) {
    // Until setSelectCallBack has been called, a tap does nothing.
    if (selectCallback) selectCallback(goods);
}

bool ShopListItem::init(Widget* row, const Goods& sold) {
    namespace tag = tag::fixed;
    if (!ShopRow::init(row, sold, {tag::goods, tag::price, tag::purchasesLeft, tag::buy, tag::soldOutMark}))
        return false;
    // ShopRow::init has already written the number, so for an unlimited slot it has to be hidden:
    // a maximum of -1 with 2 bought would read -3.
    const bool isLimited = sold.slot.daymaxsum() >= 0;
    widget(tag::purchasesLeft)->setVisible(isLimited);
    widget(tag::purchasesLeftCaption)->setVisible(isLimited);
    return true;
}

bool XSListItem::init(Widget* row, const Goods& sold) {
    namespace tag = tag::refreshable;
    if (!ShopRow::init(row, sold, {tag::goods, tag::price, tag::purchasesLeft, tag::buy, tag::soldOutMark}))
        return false;
    // Null for other goods, and also for equipment that the equipment table lacks; such a row
    // falls back to the description and 0 stars. isEquipment guarantees that the record is there.
    const auto* equip =
        sold.isEquipment() ? SqliteHelper::getInstance()->getEquipItemWithIndex(sold.record->f_id) : nullptr;
    widget(tag::goods.description)->setVisible(!equip);
    widget(tag::attributeGroup)->setVisible(equip != nullptr);
    showAttributes(this, tag::attributes, equip, 1);
    showStars(widget<LoadingBar>(tag::stars), equip ? equip->f_quality : 0);
    return true;
}

}  // namespace kestal
