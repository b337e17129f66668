/*
 * Fills the tower's confirmation panels and turns the player's consent into a request or a call of
 * the recharge callback. Each `init` gives up with false when `initWithButtons` fails, so widgets
 * are looked up only in a layout that has loaded. Prices and the buff's id are kept from `init`
 * until `confirm`, which needs them for its check or its request.
 */
#include "battle/tower/TowerPanels.h"

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr int resetPrice = 1352;
constexpr int reset = 1358;
constexpr int closeReset = 1360;

constexpr int failurePrice = 1421;
constexpr int buyFailure = 1424;
constexpr int closeFailure = 1426;

constexpr int recharge = 1695;
constexpr int closeAlert = 1697;

constexpr int bestFloor = 1383;
constexpr int climb = 1385;
constexpr int closeClimb = 1387;

constexpr int buffHeadline = 1594;
constexpr int buffAttribute = 1589;
constexpr int buffPercent = 1586;
constexpr int buffPrice = 1596;
constexpr int starsHeld = 1598;
constexpr int buyBuff = 1590;
constexpr int closeBuff = 1592;
}  // namespace tag

}  // namespace

void RechargeLinkPanel::offerRecharge() const {
    // An empty std::function throws when called, so a panel that was given no callback does
    // nothing here.
    if (czCallBack) czCallBack();
}

// Reads the balance at confirmation, not when the panel opens. With a price of 50, 50 ingots pass;
// 49 run the recharge callback and return false, and the caller then sends nothing.
bool RechargeLinkPanel::checkIngots(int price) const {
    const bool canPay = gameData().getRoleInfo()->ingot() >= price;
    if (!canPay) offerRecharge();
    return canPay;
}

bool PaTaResetPanel::init(int ingots) {
    if (!initWithButtons("reset.ExportJson", tag::reset, tag::closeReset)) return false;
    price = ingots;
    widget<Label>(tag::resetPrice)->setNumber(price);
    return true;
}

void PaTaResetPanel::confirm() {
    if (checkIngots(price)) sendRequest(code::reqResetTower, Req16003ResetTower());
}

bool PataBuyCount::init(int ingots) {
    if (!initWithButtons("time_buying.ExportJson", tag::buyFailure, tag::closeFailure)) return false;
    price = ingots;
    widget<Label>(tag::failurePrice)->setNumber(price);
    return true;
}

void PataBuyCount::confirm() {
    if (checkIngots(price)) sendRequest(code::reqBuyFaildCount, Req16011BuyFaildCount());
}

bool PataCZAlert::init() { return initWithButtons("recharge_hint.ExportJson", tag::recharge, tag::closeAlert); }

bool PaTaAutoPanel::init(int maxLevel) {
    if (!initWithButtons("auto.ExportJson", tag::climb, tag::closeClimb)) return false;
    widget<Label>(tag::bestFloor)->setNumber(maxLevel);
    return true;
}

void PaTaAutoPanel::confirm() { sendRequest(code::reqAutoFight, Req16007AutoFight()); }

bool PataBuyUpBufferPanel::init(const TowerBuffValue* buff, int starCount) {
    // The null test comes first because everything below reads `buff`.
    if (!buff || !initWithButtons("buff_buy_1.ExportJson", tag::buyBuff, tag::closeBuff)) return false;
    buffId = buff->f_id;
    widget<Label>(tag::buffHeadline)->setText(buff->f_context + "上升！");
    widget<Label>(tag::buffAttribute)->setText(buff->f_context);
    // Integer division drops the remainder: an `f_value` of 1250 shows as 12.
    widget<Label>(tag::buffPercent)->setNumber(percentOf(*buff));
    widget<Label>(tag::buffPrice)->setNumber(buff->f_star);
    widget<Label>(tag::starsHeld)->setNumber(starCount);
    return true;
}

void PataBuyUpBufferPanel::confirm() {
    Req16005BuyBuff request;
    request.set_buffid(buffId);
    sendRequest(code::reqBuyBuff, request);
}

}  // namespace kestal
