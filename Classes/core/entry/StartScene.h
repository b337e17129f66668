// The server list: the player reads the notice, picks a game server and is logged in to it, which leads to the hub or,
// when he has no role there, to its creation.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class StartScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<StartScene>()); }
    bool init();

private:
    struct Link {
        std::string url;
        std::string sessionCookie;
    };

    void onEnter() override;
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);

    void getGameServerList();
    void takeServerList(const Res15004ServerList& answer);
    void initServerList(const Records<MsgBeanServerInfo>& list);
    void showServerInfo();
    void addRow(ListView* list, const MsgBeanServerInfo& server);
    void selectedItemHandler(const MsgBeanServerInfo& server);
    void showGongGao(const MsgBeanNoticeInfo& notice);

    void enterServer();
    void returnToLoginServer();
    void takeServerUrl(const Res15006ServerUrl& answer);
    void goInGame();
    void otherPlatformLoginGame();
    void appleLoginGame();
    void takeRole(const Res1012RoleInfo& info);
    void startGame();

    Handle<Widget> rowTemplate;
    Res15004ServerList serverListAnswer;
    Records<MsgBeanServerInfo> shownList;
    std::map<int, MsgBeanServerInfo> servers;
    std::optional<MsgBeanServerInfo> selectedServer;
    /// Kept while the link names a game server, since that may turn the player away.
    std::optional<Link> loginServer;
    bool hasRole = false;
};

}  // namespace kestal
