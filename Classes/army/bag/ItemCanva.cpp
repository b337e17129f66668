/*
 * Builds the bag's cells and the rows that hold them. A touch on a cell runs its callback, which
 * the row passes on to the scene; the scene then sets the marks through isSelected, so a cell
 * never marks itself.
 */
#include "army/bag/ItemCanva.h"

#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr RewardCell cell{.button = RewardCell::none, .picture = 25, .count = 28, .stars = 2161};
constexpr int composableMark = 2571;
constexpr int selectionFrame = 34;
constexpr int wornMark = 2162;
}  // namespace tag

constexpr float cellGap = 10;

}  // namespace

bool ItemCanva::init(Widget* cellWidget, const MsgBeanItemInfo& held) {
    RowWidget::init(cellWidget);
    // A copy, so the cell does not depend on the stored item after an update.
    item = held;
    const auto look = Reward::item(item.itemmodeid(), item.num());
    record = look.itemRecord;
    tag::cell.show(this, look);

    const bool equipment = record && record->isEquipment();
    widget(tag::cell.count)->setVisible(!equipment);
    widget(tag::cell.stars)->setVisible(equipment);
    widget(tag::composableMark)->setVisible(false);
    if (record && record->type() == ItemType::fragment) showFragmentCount();
    widget(tag::wornMark)->setVisible(item.isuse() > 0);
    // The frame is a check box, which would otherwise react to touches of its own.
    widget(tag::selectionFrame)->setTouchEnabled(false);
    setTouchMode(TouchMode::sharing);
    return true;
}

// Replaces the plain count by held over needed. With a recipe of 10, holding 12 shows the mark and
// holding 7 hides it.
void ItemCanva::showFragmentCount() {
    const auto* recipe = SqliteHelper::getInstance()->getItemComposeValueWithItemId(item.itemmodeid());
    if (!recipe) return;
    widget<Label>(tag::cell.count)->setText(fractionText(item.num(), recipe->f_item_count));
    widget(tag::composableMark)->setVisible(item.num() >= recipe->f_item_count);
}

void ItemCanva::isSelected(bool value) {
    selected = value;
    widget<CheckBox>(tag::selectionFrame)->setSelected(value);
}

bool ItemCanva::touchBegan(const Touch&) {
    // A cell that is already selected is not reported again.
    if (!selected && selectCallback) selectCallback(this);
    return true;
}

bool ListItemBox::init(const Widget* cellTemplate, Items items) {
    const float step = cellTemplate->size().width + cellGap;
    setSize({capacity * cellTemplate->size().width, cellTemplate->size().height});
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* cell = ItemCanva::create(cellTemplate->clone(), *items[i]);
        cell->setPosition({i * step, 0});
        // Looks up selectedHandler at the time of the touch, because the scene sets it only after
        // the row has been created.
        cell->setSelectCallBack([this](ItemCanva* touched) { selectedHandler(touched); });
        addChild(cell);
        if (cell->item.itemid() == gameData().selectedBagItemId) selectedCell = cell;
    }
    setTouchEnabled(true);
    return true;
}

}  // namespace kestal
