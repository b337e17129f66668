/*
 * Shows a piece of equipment, what one more level adds and what it costs, and asks the server to
 * strengthen it by one level or as far as possible. updateShow draws from piece and stores the
 * cost for the buy button, so init must set piece first.
 */
#include "army/generals/EquipUpLevelPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/data/ContentIds.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr Piece::Tags piece{
    growthTag::picture,
    growthTag::subjectLevel,
    growthTag::subjectName,
    6610,
    {{2081, 2073, 2077, 2078}, {2082, 2086, 2085, 2084}, {2087, 2091, 2090, 2089}, {2092, 2096, 2095, 2094}}};
constexpr int gains[] = {2079, 2083, 2088, 2093};
constexpr auto offer = growthTag::offerIn(1437);
constexpr int coins = 5056;
constexpr int belowCap = 10235;
constexpr int capNote = 10237;
constexpr int strengthen = 1539;
constexpr int strengthenFully = 51182;
}  // namespace tag

// Sent as the type of the request, so the numbers must match what the server expects.
enum Extent { oneLevel = 1, asFarAsPossible = 2 };

// Looked up under the present level, not the one to be reached: going from 7 to 8 reads the entry
// for 7. Without an entry the cost is empty.
MaterialCost costOfNextLevel(const Piece& piece) {
    const auto* step = SqliteHelper::getInstance()->getItemStrengthenValueWithIndex(piece.level());
    if (!step) return {};
    return {step->f_up_resumeid, step->getResumeNum(piece.quality()), step->getCoinNum(piece.quality())};
}

}  // namespace

bool EquipUpLevelPanel::init(const Piece& worn) {
    if (!initWithLayout("equipup.ExportJson", PanelId::strengthenEquipment, growthTag::close)) return false;
    piece = worn;
    wire({tag::strengthen, tag::strengthenFully, growthTag::buy}, &EquipUpLevelPanel::buttonHandler);
    updateShow();
    return true;
}

void EquipUpLevelPanel::updateShow() {
    const int level = piece.level();
    // With a cap of 40, level 39 can still rise and level 40 cannot.
    const bool canRise = level < growthCap();
    widget<Label>(growthTag::goal)->setText(canRise ? "升到等级" + std::to_string(level + 1) : "等级已经达到上限");
    if (lastLevel.rose(level)) celebrate(this, effectId::equipmentUp);

    const auto attributes = piece.show(layout, tag::piece);
    for (std::size_t row = 0; row < attributes.size(); ++row) {
        // perLevel points to a member of the equipment record: a value of 12 reads "(+12)". There
        // must be no more attributes than tags in gains.
        widget<Label>(tag::gains[row])
            ->setText(fmt::format("(+{})", piece.equipValue.get()->*attributes[row]->perLevel));
    }

    // At the cap the cost is emptied, so the offer does not keep that of the last step.
    cost = canRise ? costOfNextLevel(piece) : MaterialCost();
    if (canRise) cost.show(layout, growthTag::cost);
    cost.showOffer(layout, tag::offer);
    widget<Label>(tag::coins)->setNumber(gameData().getRoleInfo()->coin());
    widget(tag::belowCap)->setVisible(canRise);
    widget(tag::capNote)->setVisible(!canRise);
    widget(tag::strengthen)->setVisible(canRise);
    widget(tag::strengthen)->setEnabled(canRise);
}

void EquipUpLevelPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    if (sender->tag() == growthTag::buy) return cost.buyMissing();
    Req6005EquipUplevel request;
    request.set_itemid(piece.itemId);
    request.set_type(sender->tag() == tag::strengthen ? oneLevel : asFarAsPossible);
    sendRequest(code::reqEquipUplevel, request);
}

}  // namespace kestal
