/*
 * Plays the log-in through the widgets, found by tag, and checks the screens, toasts, Java calls
 * and requests that follow. The path runs from the platform's log-in to the server list and its
 * notice, then on entering to the chosen server, the platform check and the confirmation, which
 * ends in role creation or the hub. An answer queued with script() serves one request of its code,
 * after which the local server answers again, so it has to be queued before the tap or launch that
 * sends the request.
 */
#include "core/app/BuildSettings.h"
#include "core/entry/GongGaoPanel.h"
#include "core/net/GlobalHttpMessage.h"
#include "gui/TextField.h"
#include "storage/Settings.h"
#include "support/EntryTest.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
using namespace entryTag;
constexpr int noticeText = 7351;
constexpr int openList = 13;
constexpr int closeList = 7490;
constexpr int selectedName = 15;
constexpr int allServers = 19;
constexpr int recentServers = 7384;
constexpr int noRecentServers = 7394;
constexpr int randomName = 4;
}  // namespace tag

/// Payloads with a failure, no state at all, and a state that the schema does not know.
const std::string refusingStates[] = {"\x08\x01", "", "\x08\x07"};

class Login : public EntryTest {
protected:
    void answerWithBytes(int requestCode, int answerCode, const std::string& payload) {
        script(requestCode, [=](const Request&) { return responseWith(answerCode, payload); });
    }
    // Each queued answer makes the game ask for the confirmation once more, so three of them lead
    // to four requests.
    void stillPreparing(int times) {
        while (times-- > 0) script(code::reqClientLoginConfirm, code::resLoginState, Res1010LoginState());
    }
    // Needs a role created under roleName. The id is noted first, and loginInfo is emptied after
    // reLogin() so that nothing left in it can help the second log-in.
    void returnToTheSameRole() {
        const auto roleId = gameData().getRoleInfo()->id();
        GlobalHttpMessage::getInstance()->reLogin();
        gameData().loginInfo.Clear();
        settle();
        enterServer();
        EXPECT_TRUE(current<MainScene>());
        EXPECT_EQ(gameData().getRoleInfo()->id(), roleId);
        EXPECT_EQ(gameData().getRoleInfo()->name(), roleName);
    }
};

TEST_F(Login, ANewcomerCreatesARoleAndFindsItAgain) {
    launch();
    passPlatformLogin();
    EXPECT_EQ(audio::musicVolume(), 0.5f);
    EXPECT_TRUE(heard(sound::loading));
    snapshot("gonggao");
    tap(tag::closeNotice);
    snapshot("loading");
    tap(tag::openList);
    EXPECT_TRUE(shown(tag::noRecentServers));
    tap(tag::closeList);
    tap(tag::enter);
    EXPECT_EQ(lastSent<Req1017PlatLogin>(code::reqPlatLogin).plat(), "VT");
    ASSERT_TRUE(current<CreateScene>());

    tap(tag::createRole);
    EXPECT_EQ(sentCount(code::reqRoleCreate), 0);
    tap(tag::randomName);
    EXPECT_EQ(lastSent<Req1009RoleNameRandom>(code::reqRoleNameRandom).tag(), 5);
    EXPECT_NE(find<TextField>(tag::roleName)->text(), "");
    snapshot("login");

    // Entering has already used up one confirmation; this answer meets the one that follows the
    // creation.
    stillPreparing(1);
    createRole(roleName);
    ASSERT_TRUE(current<MainScene>());
    EXPECT_THAT(javaMethodsCalled(), ElementsAre("initSDK", "showLoginView", "createRole", "sendRoleInfo"));
    EXPECT_THAT(javaCalls.back().args.at(0), testing::HasSubstr(gameData().serverName));

    // From here on the counts and the list of calls cover the return alone: no initSDK and no
    // createRole.
    sent.clear();
    javaCalls.clear();
    stillPreparing(3);
    returnToTheSameRole();
    EXPECT_EQ(sentCount(code::reqClientLoginConfirm), 4);
    EXPECT_THAT(javaMethodsCalled(), ElementsAre("showLoginView", "sendRoleInfo"));
    expectStateOfFreshLogin();
}

TEST_F(Login, TheRegionalEditionLogsInUnderItsOwnCode) {
    edition = Edition::regional;
    walkToHub();
    EXPECT_EQ(lastSent<Req15003GetServerList>(code::reqGetServerList).pid(), "QN");
    EXPECT_EQ(lastSent<Req1017PlatLogin>(code::reqPlatLogin).plat(), "QN");
    returnToTheSameRole();
    EXPECT_TRUE(gameData().regionalEdition);
}

TEST_F(Login, ADeviceLogsInWithTheIdThatTheServersGiveIt) {
    buildSettings().deviceLogin = true;
    settings::setString(setting::deviceId, "outdated");
    walkToHub();
    // The stored id is not one that the server gave out, so one request is not enough; the id
    // received replaces it in the settings and in the game data.
    EXPECT_EQ(sentCount(code::reqDeviceLogin), 2);
    const auto device = settings::getString(setting::deviceId);
    EXPECT_NE(device, "outdated");
    EXPECT_EQ(gameData().deviceId, device);

    returnToTheSameRole();
    EXPECT_EQ(lastSent<Req1001DeviceLogin>(code::reqDeviceLogin).device(), device);
    EXPECT_THAT(javaMethodsCalled(), testing::Not(testing::Contains("showLoginView")));
}

TEST_F(Login, ThePlayerPicksFromBothListsAndARefusalBringsANewOne) {
    Res15004ServerList list;
    for (int id = 1; const auto* name : {"桃园结义", "三顾茅庐", "火烧赤壁", "单刀赴会", "七擒孟获", "六出祁山"}) {
        auto* server = list.add_allserverlist();
        // The status is set before id++ and so is one below the id: server 5 gets 4, shown as 火爆,
        // server 2 gets 1, shown as 正常, and server 6 gets 5, which has no label.
        server->set_status(id - 1);
        server->set_id(id++);
        server->set_name(name);
    }
    // No server has the id 99, so it is dropped; 5 and 2 keep this order.
    for (const int id : {5, 99, 2}) list.add_lastserverlist(id);
    list.set_focusserverid(3);
    list.mutable_notice()->set_context("#一#二");
    script(code::reqGetServerList, code::resServerList, list);
    launch();
    passPlatformLogin();
    EXPECT_EQ(text(tag::noticeText), "一\n二\n");
    tap(tag::closeNotice);
    EXPECT_EQ(text(tag::selectedName), "火烧赤壁");

    tap(tag::openList);
    snapshot("loading", "servers");
    EXPECT_THAT(texts(find(tag::recentServers)), ElementsAre("七擒孟获", "火爆", "三顾茅庐", "正常"));
    EXPECT_THAT(texts(row(tag::allServers, 5)), ElementsAre("六出祁山"));
    EXPECT_FALSE(shown(tag::noRecentServers));
    tap(row(tag::recentServers, 0));
    EXPECT_EQ(text(tag::selectedName), "七擒孟获");

    // The local server has only the first.
    tap(tag::enter);
    EXPECT_EQ(lastSent<Req15005IntoServer>(code::reqIntoServer).serverid(), 5);
    EXPECT_THAT(toasts(), ElementsAre("登录服务器失败，请选择其他服务器或稍后尝试再次登录！"));
    EXPECT_EQ(text(tag::selectedName), "");
    // The refusal has cleared the selection, so this tap sends nothing and the count stays at 1.
    tap(tag::enter);
    EXPECT_EQ(sentCount(code::reqIntoServer), 1);
    tap(tag::openList);
    EXPECT_EQ(rowCount(tag::allServers), 1u);
    tap(row(tag::allServers, 0));
    tap(tag::enter);
    EXPECT_TRUE(current<CreateScene>());
}

TEST_F(Login, ARefusedServerListLeavesTheScreenBareAndAnEmptyOneStillOffersTheChoice) {
    settings::setString(setting::deviceId, "kept");
    refuseNext(code::reqGetServerList);
    launch();
    passPlatformLogin();
    EXPECT_THAT(toasts(), ElementsAre("请求被拒绝"));
    // No button and no second request even after a wait: a refused list is not asked for again.
    wait(5);
    EXPECT_THAT(all<Button>(), IsEmpty());
    EXPECT_EQ(sentCount(code::reqGetServerList), 1);

    script(code::reqGetServerList, code::resServerList, Res15004ServerList());
    launch();
    passPlatformLogin();
    EXPECT_EQ(text(tag::noticeText), "");
    tap(tag::closeNotice);
    EXPECT_TRUE(shown(tag::enter));
    EXPECT_EQ(text(tag::selectedName), "");
    EXPECT_EQ(settings::getString(setting::deviceId), "kept");
}

TEST_F(Login, AfterARefusedLogInEnteringStartsAgainAtTheLoginServer) {
    launch();
    passPlatformLogin();
    tap(tag::closeNotice);
    // The cookie and the address mark the login server. Entering switches to another address
    // without the cookie, so each new attempt has to restore both; the loop at the end checks this
    // on the requests sent.
    HttpConnect::getInstance()->sessionCookie = "JSESSIONID=login;";
    const auto loginServer = HttpConnect::getInstance()->url;
    for (const auto& state : refusingStates) {
        answerWithBytes(code::reqPlatLogin, code::resCheckState, state);
        tap(tag::enter);
    }
    EXPECT_THAT(toasts(), ElementsAre("登录验证失败!", "登录验证失败!", "登录验证失败!"));
    EXPECT_TRUE(heard(sound::error));
    EXPECT_EQ(sentCount(code::reqClientLoginConfirm), 0);

    script(code::reqClientLoginConfirm, code::resRoleInfo, Res1012RoleInfo());
    tap(tag::enter);
    EXPECT_TRUE(current<StartScene>()) << "an answer without a role opens no hub";
    tap(tag::enter);
    EXPECT_TRUE(current<CreateScene>());

    for (const auto& request : sent) {
        if (request.code == code::reqIntoServer) {
            EXPECT_EQ(request.http.url, loginServer);
            EXPECT_THAT(request.http.headers, ElementsAre("Cookie:JSESSIONID=login;"));
        } else if (request.code == code::reqPlatLogin) {
            EXPECT_NE(request.http.url, loginServer);
            EXPECT_THAT(request.http.headers, IsEmpty());
        }
    }
}

TEST_F(Login, ARefusedCreationCanBeTriedAgainAndSoCanItsConfirmation) {
    localServer().addPlayer("someone else", "孟德");
    launch();
    enterServer();
    for (const auto& state : refusingStates) answerWithBytes(code::reqRoleCreate, code::resRoleCreate, state);
    // One attempt more than there are scripted states: the fourth is answered by the local server,
    // which refuses because the name is taken.
    for (std::size_t attempt = 0; attempt <= std::size(refusingStates); ++attempt) {
        createRole("孟德");
        EXPECT_THAT(toasts(), ElementsAre("角色创建失败，可能是角色名重复！"));
        // Lets the toast fade, since the next round expects exactly one.
        wait(4);
    }
    // The one confirmation belongs to entering the server; a refused creation sends none.
    EXPECT_EQ(sentCount(code::reqClientLoginConfirm), 1);

    refuseNext(code::reqClientLoginConfirm);
    // The first creation loses its confirmation; repeating it with the same name still has to
    // reach the hub.
    createRole(roleName);
    createRole(roleName);
    EXPECT_TRUE(current<MainScene>());
}

}  // namespace
}  // namespace kestal::test
