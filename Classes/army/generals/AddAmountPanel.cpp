/*
 * Shows a general's troop size beside the next one with the cost of that step, and requests the
 * step or buys what is missing. show also stores the cost, so the buy button acts on what was last
 * displayed.
 */
#include "army/generals/AddAmountPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/data/ContentIds.h"

namespace kestal {
namespace {

namespace tag {
constexpr int count = 1298;
constexpr int nextCount = 1250;
constexpr int coins = 5059;
constexpr int costGroup = 2591;
constexpr int fullNote = 2592;
constexpr int raise = 1264;
constexpr MaterialCost::Tags cost{1304, 1301, 1257};
constexpr auto offer = growthTag::offerIn(1436);
}  // namespace tag

constexpr int smallestTroop = 10;
constexpr int largestTroop = 20;

}  // namespace

bool AddAmountPanel::init(const HeroListItem* item) {
    if (!initFor(item, "amountadd.ExportJson", PanelId::troopSize)) return false;
    wire({tag::raise, growthTag::buy}, &AddAmountPanel::buttonHandler);
    updateShow();
    return true;
}

void AddAmountPanel::show(const MsgBeanPet& pet) {
    const SoldierValue* soldier = troopOf(general.heroValue);
    const int count = pet.soldiercount();
    // Stops at the largest size: 12 gives 13, while 19 and 20 both give 20.
    const int next = std::min(count, largestTroop - 1) + 1;
    if (lastCount.rose(count)) celebrate(this, effectId::troopUp);
    showSoldier(soldier);
    widget<Label>(tag::count)->setNumber(count);
    widget<Label>(tag::nextCount)->setNumber(next);
    widget<Label>(growthTag::subjectLevel)->setNumber(pet.soldierlevel());
    showCoins(tag::coins);

    const bool canGrow = soldier && count >= smallestTroop && count < largestTroop;
    widget(tag::costGroup)->setVisible(canGrow);
    widget(tag::fullNote)->setVisible(!canGrow);
    widget(tag::raise)->setEnabled(canGrow);
    // Emptied first, so that a troop that cannot grow leaves no earlier cost for buyMissing.
    cost = {};
    if (canGrow) {
        // The tables are indexed with the size to be reached: growing from 12 to 13 reads entry
        // 13.
        cost = {soldier->f_expand_item[next], soldier->f_expand_count[next], soldier->f_expand_coin[next]};
        cost.show(layout, tag::cost);
    }
    cost.showOffer(layout, tag::offer);
}

void AddAmountPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    sender->tag() == tag::raise ? requestRaise(UPACTION_SOLDIERCOUNT) : cost.buyMissing();
}

}  // namespace kestal
