/*
 * Turns the game's requests into calls of the Java class, and the Java side's answers into a
 * log-in or a request to the game server. Both directions meet in payment: pay opens one of two
 * Java screens, and payCallBack later tells the server about the result.
 */
#include "core/sdk/QendraAndroidSdk.h"

#include "core/net/HttpConnect.h"
#include "core/sdk/CommonSdk.h"
#include "core/sdk/JavaBridge.h"
#include "core/state/GameDataManager.h"

namespace kestal {

using bridge::callJava;

QendraAndroidSdk* QendraAndroidSdk::getInstance() {
    static QendraAndroidSdk instance;
    return &instance;
}

bool QendraAndroidSdk::init() {
    gameData().regionalEdition = true;
    return true;
}

void QendraAndroidSdk::showLoginView() { callJava("showLoginView"); }

void QendraAndroidSdk::pay(const Order& order) {
    // The payment page is given no product, only the server and the order id.
    if (!order.purchase.isProductPurchase) return showOtherPayUI(order.buyer.serverId, order.orderId);
    purchaseItem(order.buyer.serverId, order.purchase.productId, order.purchase.billTitle, order.orderId);
}

void QendraAndroidSdk::purchaseItem(const std::string& serverId, const std::string& productId,
                                    const std::string& billTitle, const std::string& orderId) {
    // Java receives these by position, so their order must match the parameters of the Java
    // method.
    callJava("gamePurchaseItem", {serverId, productId, billTitle, orderId});
}

void QendraAndroidSdk::showOtherPayUI(const std::string& serverId, const std::string& orderId) {
    callJava("openPayment", {serverId, orderId});
}

void QendraAndroidSdk::showBindAccountView() { callJava("showBindOrvellAccount"); }

void QendraAndroidSdk::showCustomerView(const std::string& serverId, const std::string& roleName) {
    callJava("openCustomerFeedback", {serverId, roleName});
}

void QendraAndroidSdk::openURL(const std::string& url) { callJava("openUrl", {url}); }

void QendraAndroidSdk::exitGame(bool withConfirmation) { bridge::callExit(withConfirmation); }

void QendraAndroidSdk::loginCallBack(const std::string& text) {
    const auto answer = bridge::readAnswer("loginCallBack", text, "SID", "AccessToken");
    if (!answer) return;
    // The names bind in the order given to readAnswer: "SID" becomes the user id and "AccessToken"
    // the session id. Both are strings, so a swap would compile unnoticed.
    const auto& [userId, sessionId] = *answer;
    CommonSdk::getInstance()->loginCallBack(bridge::regionalPlatform, userId, sessionId);
}

void QendraAndroidSdk::payCallBack(const std::string& text) {
    // With no receipt to pass on, only the refresh is requested.
    if (text.empty()) return sendRequest(code::reqFreshRecharge, Req9021FreshRecharge());
    Req9019GoogleBuy request;
    request.set_googlejson(text);
    sendRequest(code::reqGoogleBuy, request);
}

}  // namespace kestal
