/*
 * Builds the list from a cell template: init caps the count it is given, and updateShow clones one
 * cell per card id and fills it from that card's row in the local database. Since updateShow
 * clears the list first, it can run again whenever init has succeeded.
 */
#include "services/recharge/YueKaBuyPanel.h"

#include "base/Log.h"
#include "core/app/Scenes.h"
#include "core/data/SqliteHelper.h"

namespace kestal {
namespace {

namespace tag {
constexpr int cardList = 14200;
constexpr int cellTemplate = 14196;
constexpr int noCards = 14202;
constexpr int close = 505;

constexpr int name = 14199;
constexpr int picture = 14198;
constexpr int description = 13446;
constexpr int price = 13450;
constexpr int buy = 13449;
}  // namespace tag

/// The count is the server's, and each card costs a query.
constexpr int mostCards = 32;

class YuekaListItem : public RowWidget {
public:
    static YuekaListItem* create(Widget* cell, int cardId) { return make<YuekaListItem>(cell, cardId); }

    bool init(Widget* cell, int cardId) {
        // The lookup comes before the cell is touched, so an unknown id ends in a warning and not
        // in a half-filled row.
        const auto* card = SqliteHelper::getInstance()->getYuekaValueWithIndex(cardId);
        if (!card) log::warning("there is no month card {}", cardId);
        if (!card || !RowWidget::init(cell)) return false;
        widget<Label>(tag::name)->setText(card->f_name);
        widget<Image>(tag::picture)->setPicture(card->f_icon);
        widget<Label>(tag::description)->setText(card->f_context);
        widget<Label>(tag::price)->setNumber(card->f_buy_ingot);
        return true;
    }
};

}  // namespace

bool YueKaBuyPanel::init(int count) {
    if (!initWithLayout("yueka.ExportJson", PanelId::none, tag::close)) return false;
    // A count of 40 lists the ids 1 to 32; with 0 or less the loop in updateShow never runs.
    cardCount = std::min(count, mostCards);
    cellTemplate = park(widget(tag::cellTemplate));
    cardList = widget<ListView>(tag::cardList);
    updateShow();
    return true;
}

void YueKaBuyPanel::updateShow() {
    cardList->clear();
    for (int cardId = 1; cardId <= cardCount; ++cardId) {
        auto* cell = YuekaListItem::create(cellTemplate->clone(), cardId);
        // An id without a card is passed over, and the ids after it are still tried.
        if (!cell) continue;
        cell->widget(tag::buy)->onTap(this, &YueKaBuyPanel::buyYueKaHandler);
        cardList->append(cell);
    }
    // Asks the list and not cardCount, since ids may have been passed over.
    widget(tag::noCards)->setVisible(cardList->rows().empty());
}

void YueKaBuyPanel::buyYueKaHandler(Widget*) { scenes::showRecharge(); }

}  // namespace kestal
