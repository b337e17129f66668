/*
 * Passes the game's log-in, role and payment calls to a platform bridge and writes the platform's
 * answers into the game state. A purchase takes two steps: chongzhi stores the product and asks
 * for an order id, then requestHandler receives the id and pay joins it to the stored product. A
 * log-in ends in loginCallBack, which the bridge reaches with an account and loginPlatform reaches
 * directly in device-login mode.
 */
#include "core/sdk/CommonSdk.h"

#include "base/Log.h"
#include "core/app/BuildSettings.h"
#include "core/entry/UpdateScene.h"
#include "core/net/HttpConnect.h"
#include "core/sdk/JavaBridge.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "core/state/GameDataManager.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

constexpr float deviceLoginDelay = 0.2f;
constexpr float platformLoginDelay = 2.0f;
constexpr int rechargeOrderType = 0;

RoleReport currentRole() {
    const auto& game = gameData();
    const auto& role = game.loginInfo.role();
    // A role id of 4294967301, which is 2^32 + 5, is reported as "5".
    return {.userId = game.deviceId,
            .serverId = std::to_string(game.serverId),
            .serverName = game.serverName,
            .roleId = std::to_string(static_cast<std::int32_t>(role.id())),  // The platforms know it by its lower half.
            .roleName = role.name(),
            .roleLevel = std::to_string(role.level())};
}

}  // namespace

CommonSdk* CommonSdk::getInstance() {
    // Never deleted, so the pointer bound into orderListener stays valid for the whole run.
    static auto* instance = new CommonSdk;
    return instance;
}

CommonSdk::CommonSdk() {
    initData();
    // HttpConnect holds its listeners weakly, so this handle is what keeps the callback alive;
    // without it no order answer would get here.
    orderListener = HttpRequestCallBack::create(std::bind_front(&CommonSdk::requestHandler, this));
    HttpConnect::getInstance()->addEventListener(std::to_string(code::resGetRechargeOrder), orderListener);
}

void CommonSdk::initData() {
    auto& game = gameData();
    game.guideEnabled = buildSettings().guideEnabled;
    game.deviceLogin = buildSettings().deviceLogin;
    game.serverBaseUrl = buildSettings().serverRoot;
    // The pointer is null before this, and the forwarding methods use it unchecked, so the
    // constructor runs initData first.
    sdk = VeltrandAndroidSdk::getInstance();
}

void CommonSdk::initSDKCallBack(const std::string& platformId, const std::string& isShowCenteBtn,
                                const std::string& isUpdateApk, const std::string& isSdkClose,
                                const std::string& platformType) {
    this->platformId = platformId;
    this->isShowCenteBtn = isShowCenteBtn;
    this->isUpdateApk = isUpdateApk;
    this->isSdkClose = isSdkClose;
    this->platformType = platformType;
}

void CommonSdk::loginPlatform() {
    if (gameData().deviceLogin) return loginCallBack("", "", "");
    showLoginView();
}

void CommonSdk::loginCallBack(const std::string& appId, const std::string& userId, const std::string& sessionId) {
    this->appId = appId;
    auto& game = gameData();
    if (game.deviceLogin) {
        // A device log-in ignores the arguments and leaves sessionId and plat as they were.
        game.userId = settings::getString(setting::deviceId);
    } else {
        game.sessionId = sessionId;
        game.userId = userId;
        // The tag "QN" is kept as it is; any other tag becomes "VT".
        game.plat = appId == bridge::regionalPlatform ? bridge::regionalPlatform : bridge::publisherPlatform;
    }
    // On any other scene the cast gives null, and the log-in changes the game state only.
    if (auto* screen = dynamic_cast<UpdateScene*>(game.currentScene.get())) {
        screen->loginComplete(game.deviceLogin ? deviceLoginDelay : platformLoginDelay);
    }
}

void CommonSdk::createRole() { sdk->createRole(currentRole()); }

void CommonSdk::sendRoleInfo() { sdk->sendRoleInfo(currentRole()); }

void CommonSdk::roleUpLevel() { sdk->roleUpLevel(currentRole()); }

void CommonSdk::showCustomerView() {
    const auto role = currentRole();
    sdk->showCustomerView(role.serverId, role.roleName);
}

void CommonSdk::chongzhi(bool isProductPurchase, const std::string& productId, const std::string& /*productName*/,
                         const std::string& price, const std::string& billTitle, const std::string& productDes,
                         const std::string& originalPrice) {
    // Stored before the request, because requestHandler takes nothing but the order id from the
    // answer.
    purchase = {isProductPurchase, productId, price, billTitle, productDes, originalPrice};
    requestOrderId();
}

void CommonSdk::requestOrderId() {
    Req9011GetRechargeOrder request;
    request.set_type(rechargeOrderType);
    sendRequest(code::reqGetRechargeOrder, request);
}

void CommonSdk::requestHandler(const Answer& answer) {
    const auto order = answer.as<Res9012GetRechargeOrder>();
    // Money paid without an order id could never be credited.
    if (order.orderid().empty()) return log::warning("The server gave the order no id");
    pay(order.orderid());
}

void CommonSdk::pay(const std::string& orderId) {
    // The buyer is read when the order id arrives, not when the product was chosen. The fields not
    // named here keep their defaults, so productCount is "1".
    sdk->pay({.orderId = orderId, .appId = appId, .buyer = currentRole(), .purchase = purchase});
}

}  // namespace kestal
