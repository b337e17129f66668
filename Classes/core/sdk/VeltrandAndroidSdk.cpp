/*
 * Sends log-in, role and payment calls to the Java class and acts on what comes back. Role reports
 * and orders travel as a single JSON argument built by getJsonString. The log-in and payment calls
 * pause the director, and loginCallBack and payCallBack resume it, so a new path through either
 * must keep the pair together. Answers about settings and accounts go on to CommonSdk, while a
 * finished payment leads to a request to the game server.
 */
#include "core/sdk/VeltrandAndroidSdk.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/net/GlobalHttpMessage.h"
#include "core/net/HttpConnect.h"
#include "core/sdk/CommonSdk.h"
#include "core/sdk/JavaBridge.h"
#include "core/state/GameDataManager.h"
#include "core/ui/GlobalMessage.h"
#include "scene/Director.h"

namespace kestal {
namespace {

using bridge::callJava;

constexpr auto paidState = "1";

/// Sends the members that every role report has, and `members`.
void report(const std::string& method, const RoleReport& role, std::map<std::string, std::string> members) {
    // The insert skips keys that are already there, so a member given by the caller wins over the
    // common one of the same name.
    members.insert({{"roleId", role.roleId},
                    {"roleName", role.roleName},
                    {"serverId", role.serverId},
                    {"serverName", role.serverName}});
    callJava(method, {VeltrandAndroidSdk::getJsonString(members)});
}

}  // namespace

VeltrandAndroidSdk* VeltrandAndroidSdk::getInstance() {
    static VeltrandAndroidSdk instance;
    return &instance;
}

// Members b = 2 and a = 1 give {"a":"1","b":"2"}: the map sorts the keys, and numbers go out as
// quoted text. The writer escapes quotes and control characters in the values.
std::string VeltrandAndroidSdk::getJsonString(const std::map<std::string, std::string>& members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : members) {
        writer.Key(key.data(), key.size());
        writer.String(value.data(), value.size());
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

bool VeltrandAndroidSdk::init() {
    // Runs once, when getInstance first builds the object. If both bridges are created, the one
    // created last decides the edition.
    gameData().regionalEdition = false;
    return true;
}

void VeltrandAndroidSdk::initSDK() { callJava("initSDK"); }

void VeltrandAndroidSdk::showLoginView() {
    Director::getInstance()->pause();
    callJava("showLoginView");
}

void VeltrandAndroidSdk::doLogout() {
    // The game starts over at once, without waiting for Java to confirm the log-out.
    GlobalHttpMessage::getInstance()->reLogin();
    callJava("doLogout");
}

void VeltrandAndroidSdk::createRole(const RoleReport& role) { report("createRole", role, {{"userId", role.userId}}); }

void VeltrandAndroidSdk::sendRoleInfo(const RoleReport& role) {
    // CommonSdk fills in neither rolePartName nor roleVIPid, so its reports carry both as empty
    // text.
    report("sendRoleInfo", role,
           {{"roleLevel", role.roleLevel}, {"rolePartName", role.rolePartName}, {"roleVIPid", role.roleVIPid}});
}

void VeltrandAndroidSdk::roleUpLevel(const RoleReport& role) {
    report("roleUpLevel", role, {{"roleLevel", role.roleLevel}, {"userId", role.userId}});
}

void VeltrandAndroidSdk::pay(const Order& order) {
    Director::getInstance()->pause();
    callJava("pay", {getJsonString({
                        {"paramAppId", order.appId},
                        {"paramBillNo", order.orderId},
                        {"paramBillTitle", order.purchase.billTitle},
                        {"paramNoteOne", order.noteOne},
                        {"paramNoteTwo", order.noteTwo},
                        {"paramPrice", order.purchase.price},
                        {"paramProductCount", order.productCount},
                        {"paramProductDes", order.purchase.productDes},
                        {"paramProductId", order.purchase.productId},
                        {"paramProductOrignalPrice", order.purchase.originalPrice},
                        {"paramRoleId", order.buyer.roleId},
                        {"paramRoleLevel", order.buyer.roleLevel},
                        {"paramUserId", order.buyer.userId},
                        {"paramUserName", order.buyer.roleName},
                        {"paramZoneId", order.buyer.serverId},
                        {"paramZoneName", order.buyer.serverName},
                    })});
}

void VeltrandAndroidSdk::showCenterView() { callJava("showCenterView"); }

void VeltrandAndroidSdk::openURL(const std::string& url) { callJava("openUrl", {url}); }

void VeltrandAndroidSdk::exitGame(bool withConfirmation) {
    // Any setting but "0" counts as having a dialog, and so does the unset one before initSDK is
    // answered; withConfirmation is then ignored.
    if (CommonSdk::getInstance()->hasOwnExitDialog()) return callJava("exitGame");
    bridge::callExit(withConfirmation);
}

void VeltrandAndroidSdk::initSDKCallBack(const std::string& text) {
    const auto answer = bridge::readAnswer("initSDKCallBack", text, "platformId", "isShowCenteBtn", "isUpdateApk",
                                           "isSdkClose", "platformType");
    if (!answer) return;
    // These bind by position, so the list must keep the order of the names passed to readAnswer.
    const auto& [platformId, isShowCenteBtn, isUpdateApk, isSdkClose, platformType] = *answer;
    CommonSdk::getInstance()->initSDKCallBack(platformId, isShowCenteBtn, isUpdateApk, isSdkClose, platformType);
}

void VeltrandAndroidSdk::loginCallBack(const std::string& text) {
    // Resumed before the answer is read, because the early return on bad data would otherwise
    // leave the game paused.
    Director::getInstance()->resume();
    const auto answer = bridge::readAnswer("loginCallBack", text, "appId", "data");
    if (!answer) return;
    const auto& [appId, userAndSession] = *answer;
    // The single text in "data" serves as both user id and session id.
    CommonSdk::getInstance()->loginCallBack(appId, userAndSession, userAndSession);
}

void VeltrandAndroidSdk::payCallBack(const std::string& text) {
    // As in loginCallBack, this comes first so that neither a bad answer nor a failed payment
    // keeps the game paused.
    Director::getInstance()->resume();
    const auto answer = bridge::readAnswer("payCallBack", text, "state", "message");
    if (!answer) return;
    const auto& [state, message] = *answer;
    // A state of "1" sends the refresh and drops the message; any other state shows the message
    // and sends nothing.
    if (state != paidState) return GlobalMessage::showMessage(message);
    sendRequest(code::reqFreshRecharge, Req9021FreshRecharge());
}

// Does the game's half of doLogout alone, without calling Java again.
void VeltrandAndroidSdk::doLogoutCallBack() { GlobalHttpMessage::getInstance()->reLogin(); }

}  // namespace kestal
