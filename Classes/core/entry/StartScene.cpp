/*
 * Entering the scene asks for the server list, whose answer fills both lists, the preselected
 * server and the notice. The enter button asks the login server for the chosen server's address;
 * once granted, the shared HttpConnect link is switched to that address and the log-in goes out by
 * account, device id or platform session. An accepted check is confirmed, and the role answer that
 * follows decides between the hub and role creation. The login server's own link is kept aside
 * meanwhile, and must be put back before anything more is asked of that server.
 */
#include "core/entry/StartScene.h"

#include "core/app/Scenes.h"
#include "core/entry/CreateScene.h"
#include "core/entry/GongGaoPanel.h"
#include "core/entry/LoginSteps.h"
#include "core/sdk/CommonSdk.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/UIEffect.h"
#include "storage/Credentials.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

namespace tag {
// These tags must match the widgets in loading.ExportJson, since widget() looks them up by number.
constexpr int version = 7458;
constexpr int choice = 7396;
constexpr int openList = 13;
constexpr int selectedName = 15;
constexpr int enter = 16;

constexpr int listPanel = 7380;
constexpr int closeList = 7490;
constexpr int allServers = 19;
constexpr int recentServers = 7384;
constexpr int noRecentServers = 7394;
constexpr int templates = 7388;
constexpr int rowTemplate = 22;
constexpr int name = 23;
constexpr int status = 25;
}  // namespace tag

constexpr float startVolume = 0.5f;
constexpr int mayEnter = 1;

struct StatusWord {
    const char* text;
    Color color;
};
/// By a server's status, from 0.
constexpr StatusWord statusWords[] = {{"维护", {190, 186, 180}},
                                      {"正常", {243, 230, 200}},
                                      {"推荐", {255, 208, 96}},
                                      {"新服", {130, 220, 150}},
                                      {"火爆", {255, 120, 90}}};

// Keeps its own copy of the server, so a tap still delivers the right record after the scene has
// replaced its lists.
class AllServerListItem : public RowWidget {
public:
    using SelectCallback = std::function<void(const MsgBeanServerInfo&)>;

    static AllServerListItem* create(Widget* row, const MsgBeanServerInfo& server) {
        return make<AllServerListItem>(row, server);
    }

    bool init(Widget* row, const MsgBeanServerInfo& shown) {
        if (!RowWidget::init(row)) return false;
        server = shown;
        widget<Label>(tag::name)->setText(server.name());
        // The status comes from the server and may lie outside the table. Status 2 shows the third
        // word in its colour; -1 or 5 leaves the label as the template has it.
        if (server.status() >= 0 && server.status() < std::ssize(statusWords)) {
            auto* status = widget<Label>(tag::status);
            status->setText(statusWords[server.status()].text);
            status->setColor(statusWords[server.status()].color);
        }
        return true;
    }

    void setSelectCallBack(SelectCallback callback) {
        content->onTap([this, callback = std::move(callback)](Widget*) { callback(server); });
    }

private:
    MsgBeanServerInfo server;
};

void rememberDevice(const std::string& device) {
    // In device-login mode the id is the only key to the player's role, so an answer without one must not erase it.
    if (device.empty()) return;
    settings::setString(setting::deviceId, device);
    settings::flush();
    gameData().deviceId = device;
}

// Called only once a check has been accepted. An empty name means that the log-in went by another
// way, so the password is dropped from memory and from storage, and none is left behind without
// its account.
void rememberAccount() {
    auto& data = gameData();
    settings::setString(setting::accountName, data.accountName);
    if (data.accountName.empty()) {
        data.accountPassword.clear();
        credentials::forgetPassword();
    } else {
        credentials::storePassword(data.accountPassword);
    }
    settings::flush();
}

// Nothing is stored or confirmed on a refusal. Clearing the name touches memory only; the stored
// name is overwritten when a later log-in is accepted and rememberAccount saves the empty one.
void takeCheck(const Answer& checkState) {
    if (passesLoginCheck(checkState)) {
        rememberAccount();
        sendConfigMSG();
    } else if (gameData().deviceLogin && gameData().accountPassword.empty()) {
        // Without a keyring only the name was remembered, and would be refused for ever. The device goes next.
        gameData().accountName.clear();
    }
}

}  // namespace

bool StartScene::init() {
    if (!initWithLayout("loading.ExportJson")) return false;
    audio::preloadMusic(music::hub);
    audio::preloadMusic(music::battle);
    audio::setEffectsVolume(startVolume);
    audio::setMusicVolume(startVolume);
    audio::playEffect(sound::loading);
    pictures::addFrames(UIEffect::frameList);

    wire({tag::openList, tag::enter, tag::closeList}, &StartScene::buttonHandler);
    // Has to be ready before the first server list arrives, because addRow clones it for each row.
    rowTemplate = park(widget(tag::rowTemplate));
    for (const int hidden : {tag::choice, tag::listPanel, tag::templates}) widget(hidden)->setVisible(false);
    widget<Label>(tag::version)->setText(gameData().versionText);
    // Registered here, before onEnter sends the first request, so that its answer finds a
    // listener.
    listen(this,
           {code::resServerList, code::resServerUrl, code::resNewDeviceId, code::resCheckState, code::resLoginState,
            code::resNoneRole, code::resRoleInfo},
           &StartScene::requestHandler);
    return true;
}

void StartScene::onEnter() {
    BaseUIScene::onEnter();
    getGameServerList();
}

void StartScene::buttonHandler(Widget* sender) {
    switch (sender->tag()) {
        case tag::openList: widget(tag::listPanel)->setVisible(true); break;
        case tag::closeList: widget(tag::listPanel)->setVisible(false); break;
        case tag::enter: enterServer(); break;
    }
}

void StartScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resServerList: takeServerList(answer.as<Res15004ServerList>()); break;
        case code::resServerUrl: takeServerUrl(answer.as<Res15006ServerUrl>()); break;
        case code::resNewDeviceId:
            // Stored before going on: in device-login mode goInGame ends in appleLoginGame, which
            // reads the id back from the settings.
            rememberDevice(answer.as<Res1022NewDeviceId>().device());
            goInGame();
            break;
        case code::resCheckState: takeCheck(answer); break;
        case code::resLoginState: confirmAgain(answer); break;
        case code::resNoneRole:
            hasRole = false;
            startGame();
            break;
        case code::resRoleInfo: takeRole(answer.as<Res1012RoleInfo>()); break;
    }
}

void StartScene::getGameServerList() {
    Req15003GetServerList request;
    request.set_device(gameData().userId);
    request.set_pid(gameData().plat);
    sendRequest(code::reqGetServerList, request);
}

// The order matters. showServerInfo reads the focus and recent ids from serverListAnswer and looks
// them up in the servers that initServerList has just indexed. The notice opens last, over the
// finished screen.
void StartScene::takeServerList(const Res15004ServerList& answer) {
    serverListAnswer = answer;
    initServerList(answer.allserverlist());
    rememberDevice(answer.device());
    widget(tag::choice)->setVisible(true);
    showServerInfo();
    showGongGao(answer.notice());
}

// shownList keeps the server's order for display, while the map serves look-ups by id. With ids 5,
// 3, 5 the full list has three rows but the map two entries, the later 5 winning.
void StartScene::initServerList(const Records<MsgBeanServerInfo>& list) {
    shownList = list;
    servers.clear();
    for (const auto& server : shownList) servers[server.id()] = server;
}

void StartScene::showServerInfo() {
    // A focus id that is not in the list leaves nothing selected, and the enter button then does
    // nothing. After a refused entry the list is new but the focus still comes from the first
    // answer, so the player's own choice is replaced by it.
    const auto focus = servers.find(serverListAnswer.focusserverid());
    selectedServer = focus == servers.end() ? std::nullopt : std::optional(focus->second);
    widget<Label>(tag::selectedName)->setText(selectedServer ? selectedServer->name() : "");
    widget(tag::noRecentServers)->setVisible(serverListAnswer.lastserverlist().empty());

    auto* all = widget<ListView>(tag::allServers);
    auto* recent = widget<ListView>(tag::recentServers);
    all->clear();
    recent->clear();
    for (const auto& server : shownList) addRow(all, server);
    for (const int id : serverListAnswer.lastserverlist()) {
        // The test keeps operator[] from adding a blank server for an id that is no longer listed.
        // With servers 3 and 5 and recent ids 3 and 9, only 3 gets a row.
        if (servers.contains(id)) addRow(recent, servers[id]);
    }
}

void StartScene::addRow(ListView* list, const MsgBeanServerInfo& server) {
    auto* row = AllServerListItem::create(rowTemplate->clone(), server);
    row->setSelectCallBack(std::bind_front(&StartScene::selectedItemHandler, this));
    list->append(row);
}

void StartScene::selectedItemHandler(const MsgBeanServerInfo& server) {
    widget(tag::listPanel)->setVisible(false);
    selectedServer = server;
    widget<Label>(tag::selectedName)->setText(server.name());
}

void StartScene::showGongGao(const MsgBeanNoticeInfo& notice) { openPanel(GongGaoPanel::create(notice.context())); }

// The link may still name a game server that turned the player away, and this request is for the
// login server, so the link is restored before sending.
void StartScene::enterServer() {
    if (!selectedServer) return;
    returnToLoginServer();
    Req15005IntoServer request;
    request.set_serverid(selectedServer->id());
    request.set_device(settings::getString(setting::deviceId));
    sendRequest(code::reqIntoServer, request);
    // Recorded without waiting for the answer, so these name the last server asked for, even if it
    // refuses.
    gameData().serverId = selectedServer->id();
    gameData().serverName = selectedServer->name();
}

// Address and cookie go back together, as the session belongs to that server. The exchange empties
// loginServer, so calling this again changes nothing until another game server has been entered.
void StartScene::returnToLoginServer() {
    if (const auto kept = std::exchange(loginServer, std::nullopt)) {
        HttpConnect::getInstance()->url = kept->url;
        HttpConnect::getInstance()->sessionCookie = kept->sessionCookie;
    }
}

void StartScene::takeServerUrl(const Res15006ServerUrl& answer) {
    // Without this, a second granted answer would save the wrong link. With login server L and
    // answers A, then B, the link would name A when B arrives and L would be lost; restoring first
    // means that L is saved again and B takes its place.
    returnToLoginServer();
    if (answer.state() != mayEnter) {
        initServerList(answer.allserverlist());
        showServerInfo();
        return GlobalMessage::showMessage("登录服务器失败，请选择其他服务器或稍后尝试再次登录！");
    }
    auto* link = HttpConnect::getInstance();
    // Each exchange installs the game server's value and hands the login server's old one to the
    // saved Link. The cookie starts empty because the game server has yet to open a session.
    loginServer = Link{std::exchange(link->url, answer.serverurl()), std::exchange(link->sessionCookie, "")};
    goInGame();
}

void StartScene::goInGame() { gameData().deviceLogin ? appleLoginGame() : otherPlatformLoginGame(); }

void StartScene::otherPlatformLoginGame() {
    Req1017PlatLogin request;
    request.set_plat(gameData().plat);
    request.set_sessionid(gameData().sessionId);
    request.set_userid(gameData().userId);
    sendRequest(code::reqPlatLogin, request);
}

// A remembered account takes precedence over the device id. When takeCheck has cleared the name
// after a refusal, the next attempt falls through to the device log-in.
void StartScene::appleLoginGame() {
    if (!gameData().accountName.empty()) return sendUserLogin(gameData().accountName, gameData().accountPassword);
    Req1001DeviceLogin request;
    request.set_device(settings::getString(setting::deviceId));
    sendRequest(code::reqDeviceLogin, request);
}

// If the info is not accepted, the player stays on this screen. hasRole must be set before
// startGame, which chooses the hub by it.
void StartScene::takeRole(const Res1012RoleInfo& info) {
    if (!gameData().setLoginInfo(info)) return;
    hasRole = true;
    startGame();
    CommonSdk::getInstance()->sendRoleInfo();
}

void StartScene::startGame() { hasRole ? scenes::showHub() : fadeTo(CreateScene::scene()); }

}  // namespace kestal
