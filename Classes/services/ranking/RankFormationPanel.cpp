/*
 * Loads one player's formation and lays it out on a grid. init keeps the role id and starts
 * listening, onEnter sends the id, and the answer goes through requestHandler into updateShow,
 * which places a cloned card for each general and adds up their power.
 */
#include "services/ranking/RankFormationPanel.h"

#include "core/ui/FormationGrid.h"

namespace kestal {
namespace {

namespace tag {
constexpr int firstSlot = 217;
constexpr int cardTemplate = 21;
constexpr GeneralCard card{.face = 24, .troop = 19, .level = 22, .name = 8554};
constexpr int power = 29;
constexpr int close = 4;
}  // namespace tag

class RankFormationItem : public RowWidget {
public:
    static RankFormationItem* create(Widget* card) { return make<RankFormationItem>(card); }

    void setInfo(const MsgBeanPet& pet) { tag::card.showNamed(this, pet, pet.name()); }
};

}  // namespace

bool RankFormationPanel::init(std::int64_t shownRoleId) {
    if (!initWithLayout("zhenxing.ExportJson", PanelId::none, tag::close)) return false;
    roleId = shownRoleId;
    cardTemplate = park(widget(tag::cardTemplate));
    listen(this, {code::resLevelRoleInfo}, &RankFormationPanel::requestHandler);
    return true;
}

void RankFormationPanel::onEnter() {
    PopUpPanel::onEnter();
    Req14003GetLevelRoleInfo request;
    request.set_roleid(roleId);
    sendRequest(code::reqGetLevelRoleInfo, request);
}

void RankFormationPanel::requestHandler(const Answer& answer) {
    roleInfo = answer.as<Res14004LevelRoleInfo>();
    updateShow();
}

void RankFormationPanel::updateShow() {
    const FormationGrid grid(layout, tag::firstSlot);
    // Emptied before it is filled, or a further answer would leave old cards in positions that are
    // now vacant.
    grid.clear();
    // Summed in 64 bits, since powers that each fit in an int can pass its range together.
    std::int64_t total = 0;
    for (const auto& pet : roleInfo.petinfos()) {
        auto* card = RankFormationItem::create(cardTemplate->clone());
        card->setInfo(pet);
        grid.put(pet.position(), card);
        total += pet.fightpower();
    }
    widget<Label>(tag::power)->setNumber(total);
}

}  // namespace kestal
