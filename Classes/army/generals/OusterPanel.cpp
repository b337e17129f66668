/*
 * Shows what a dismissal pays back and sends the request for it. The refund is drawn from the
 * tables, and the handler passes on only the general's id before it closes the panel.
 */
#include "army/generals/OusterPanel.h"

#include "core/net/HttpConnect.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int stars = 1390;
constexpr int confirm = 1264;
constexpr int close = 1265;
constexpr RewardCell refund{1393, 1392, 1394, RewardCell::none};
}  // namespace tag

}  // namespace

bool OusterPanel::init(const HeroListItem* item) {
    if (!initFor(item, "fire.ExportJson", PanelId::none, tag::close)) return false;
    wire({tag::confirm}, &OusterPanel::buttonHandler);
    updateShow();
    return true;
}

void OusterPanel::show(const MsgBeanPet& pet) {
    showGeneral(pet, tag::stars);
    const auto* refund = SqliteHelper::getInstance()->getFireWithIndex(pet.level());
    // His level picks the row, and the star of his table record picks the count within it, not the
    // star that he has reached since.
    const int bornStar = general.heroValue ? general.heroValue->f_star : 0;
    tag::refund.show(layout, refund ? Reward::item(refund->f_item_id, refund->f_item_count[bornStar]) : Reward(),
                     RewardCell::Count::timesAlways);
}

void OusterPanel::buttonHandler(Widget* sender) {
    Req3009FirePet request;
    request.set_id(general.id);
    sendRequest(code::reqFirePet, request);
    onClosePanelHandler(sender);
}

}  // namespace kestal
