/*
 * Derives both the price and the purchases left from the role's purchase count. Buying sends the
 * request and closes the panel at once, without waiting for the answer.
 */
#include "core/hub/BuyTiliPanel.h"

#include "core/data/Constants.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr int price = 3426;
constexpr int purchasesLeft = 3428;
constexpr int buy = 3423;
constexpr int close = 3431;
}  // namespace tag

// The prices lie at consecutive constant ids, one for each purchase; the 1 is added because both
// ends count.
constexpr int purchasesPerDay = constant::lastStaminaPrice - constant::firstStaminaPrice + 1;

// Clamped, so purchasesLeft stays between 0 and purchasesPerDay whatever count the server sends.
int purchasesMade() { return std::clamp(gameData().getRoleInfo()->spbuycount(), 0, purchasesPerDay); }

}  // namespace

int BuyTiliPanel::purchasesLeft() { return purchasesPerDay - purchasesMade(); }

bool BuyTiliPanel::init() {
    if (!initWithLayout("tili.ExportJson", PanelId::none, tag::close)) return false;
    wire({tag::buy}, &BuyTiliPanel::buttonHandler);
    updateShow();
    return true;
}

void BuyTiliPanel::updateShow() {
    widget<Label>(tag::price)->setNumber(constantValue(constant::firstStaminaPrice + purchasesMade()));
    widget<Label>(tag::purchasesLeft)->setNumber(purchasesLeft());
}

void BuyTiliPanel::buttonHandler(Widget* sender) {
    sendRequest(code::reqBuySp, Req9001BuySp());
    onClosePanelHandler(sender);
}

}  // namespace kestal
