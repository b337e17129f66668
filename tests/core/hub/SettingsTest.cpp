/*
 * Walks through the settings and account pages as a player would, and checks what reaches the
 * server, the settings and the keyring. The account tests share one path: bind an e-mail and
 * password to the device's account, enter the server again, and see which account the game logs in
 * with. The account name is kept in the settings, but only once a log-in has succeeded with it.
 * The password goes to the keyring, and neither the log nor a file in the data folder may contain
 * it.
 */
#include "core/app/BuildSettings.h"
#include "core/hub/settings/AccountLoginPanel.h"
#include "core/sdk/CommonSdk.h"
#include "storage/Credentials.h"
#include "storage/Files.h"
#include "storage/Settings.h"
#include "support/EntryTest.h"
#include "support/PrivateKeyring.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int settings = 117;
constexpr int version = 2000;
constexpr int soundOn = 2006;
constexpr int soundOff = 2009;
constexpr int account = 2014;
constexpr int userCentre = 20654;
constexpr int logOut = 20650;
constexpr int close = 2017;

constexpr int toBinding = 5212;
constexpr int toLogin = 5213;
constexpr int toOtherLogin = 5367;
constexpr int accountName = 5368;
constexpr int backToSettings = 5266;

constexpr int loginName = 5307;
constexpr int loginPassword = 5308;
constexpr int logIn = 5311;
constexpr int backFromLogin = 5316;

constexpr int email = 5325;
constexpr int emailAgain = 5326;
constexpr int password = 5329;
constexpr int passwordAgain = 5334;
constexpr int bind = 5335;
constexpr int backFromBinding = 5338;
}  // namespace tag

// These are the texts typed in; the tags of the same names, which need their prefix, are the
// fields that take them.
constexpr auto email = "yunchang@example.org";
constexpr auto password = "green-dragon-82";

class SettingsPanels : public EntryTest {
protected:
    void openSettings() { tap(tag::settings); }

    void openAccountPage(int buttonTag) {
        openSettings();
        tap(tag::account);
        tap(buttonTag);
    }

    // The first e-mail and password are the right ones each time; callers vary the repeated
    // entries to bring about a mismatch.
    void fillBinding(const std::string& emailAgain, const std::string& passwordAgain) {
        type(tag::email, email);
        type(tag::emailAgain, emailAgain);
        type(tag::password, password);
        type(tag::passwordAgain, passwordAgain);
    }

    void expectPasswordInNoFileOrLog() {
        EXPECT_FALSE(logged(password));
        // Searches all regular files below the data folder, so a file that the game starts writing
        // later is covered without a change here.
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
            if (!file.is_regular_file()) continue;
            EXPECT_EQ(files::readPath(file).value().find(password), std::string::npos) << file;
        }
    }
};

TEST_F(SettingsPanels, SoundIsSwitchedAndThePlatformDecidesOnItsButtons) {
    logIn();
    openSettings();
    EXPECT_EQ(text(tag::version), "1.1.0");
    snapshot("set");
    // Starting and ending with on exercises both directions, whatever the state at the beginning.
    // The volumes are compared with a bool, so they must be exactly 1 or 0.
    for (const bool on : {true, false, true}) {
        tap(on ? tag::soundOn : tag::soundOff);
        EXPECT_EQ(settings::getBool(setting::soundOpen), on);
        EXPECT_EQ(audio::musicVolume(), on);
        EXPECT_EQ(audio::effectsVolume(), on);
    }
    tap(tag::userCentre);
    tap(tag::logOut);
    EXPECT_THAT(javaMethodsCalled(), ElementsAre("initSDK", "showCenterView", "doLogout"));

    // With this answer the platform offers neither a user centre nor a log-out. The settings panel
    // opened afterwards has to leave both buttons out.
    CommonSdk::getInstance()->initSDKCallBack("", "0", "", "", "1");
    enterServer();
    openSettings();
    EXPECT_FALSE(shown(tag::userCentre) || shown(tag::logOut));
}

TEST_F(SettingsPanels, EveryPageLeadsBackAndReplacesItsOpener) {
    logIn();
    openSettings();
    tap(tag::account);
    snapshot("zhanghaoxinxi");
    // The order matters: a tap needs the button that the page opened by the tap before it shows. A
    // count of one after each shows that a page takes its opener's place instead of lying on top
    // of it.
    for (const int button :
         {tag::toBinding, tag::backFromBinding, tag::toLogin, tag::backFromLogin, tag::backToSettings}) {
        tap(button);
        EXPECT_EQ(all<PopUpPanel>().size(), 1u);
    }
    tap(tag::close);
    EXPECT_FALSE(current<PopUpPanel>());
}

TEST_F(SettingsPanels, ABoundAccountIsRememberedWithItsPasswordInTheKeyringAlone) {
    const PrivateKeyring keyring;
    buildSettings().deviceLogin = true;
    walkToHub();
    openAccountPage(tag::toBinding);
    // Both repetitions are wrong here, yet only the e-mail is complained about, so it is compared
    // first. The next attempt gets the e-mail right and reaches the password check. Neither
    // attempt sends anything.
    fillBinding("other@example.org", "other");
    tap(tag::bind);
    EXPECT_THAT(toasts(), ElementsAre("两次输入的邮箱不一致"));
    fillBinding(email, "other");
    wait(1);
    tap(tag::bind);
    EXPECT_THAT(toasts(), ElementsAre("两次输入密码不一致"));
    EXPECT_EQ(sentCount(code::reqBindUser), 0);

    fillBinding(email, password);
    wait(1);
    snapshot("zhucezhanghao");
    tap(tag::bind);
    EXPECT_EQ(settings::getString(setting::accountName), "") << "not before a log-in has proved it";
    enterServer();
    EXPECT_EQ(lastSent<Req1003UserLogin>(code::reqUserLogin).pass(), password);
    EXPECT_TRUE(current<MainScene>());
    EXPECT_EQ(settings::getString(setting::accountName), email);
    EXPECT_EQ(credentials::loadPassword(), password);
    expectPasswordInNoFileOrLog();

    openSettings();
    tap(tag::account);
    EXPECT_EQ(text(tag::accountName), email);
    // A bound account cannot be bound again; its page offers a log-in with another account
    // instead.
    EXPECT_FALSE(shown(tag::toBinding));
    snapshot("zhanghaoxinxi", "bound");
    tap(tag::toOtherLogin);
    EXPECT_TRUE(current<AccountLoginPanel>());
}

TEST_F(SettingsPanels, TheNextStartLogsInWithTheRememberedAccount) {
    const PrivateKeyring keyring;
    buildSettings().deviceLogin = true;
    // Name and password are stored before the launch, as an earlier run would have left them.
    settings::setString(setting::accountName, email);
    credentials::storePassword(password);
    launch();
    enterServer();
    const auto login = lastSent<Req1003UserLogin>(code::reqUserLogin);
    EXPECT_EQ(login.user(), email);
    EXPECT_EQ(login.pass(), password);
}

TEST_F(SettingsPanels, AnAccountWhosePasswordWasNotRememberedGivesWayToTheDevice) {
    buildSettings().deviceLogin = true;
    // A name without a password: the first attempt is refused, and the next one goes in with the
    // device's own account, which has no role yet and so reaches the creation screen.
    settings::setString(setting::accountName, email);
    launch();
    enterServer();
    EXPECT_THAT(toasts(), ElementsAre("登录验证失败!"));
    tap(entryTag::enter);
    EXPECT_TRUE(current<CreateScene>());
}

TEST_F(SettingsPanels, AnotherDeviceReachesTheRoleOnlyWithTheRightPassword) {
    buildSettings().deviceLogin = true;
    walkToHub();
    openAccountPage(tag::toBinding);
    fillBinding(email, password);
    tap(tag::bind);

    // Makes the game look like a different device. Both have to go: the name would log the bound
    // account in, and the old device id would lead back to the role already made.
    gameData().accountName.clear();
    settings::erase(setting::deviceId);
    enterServer();
    createRole("翼德");
    openAccountPage(tag::toLogin);
    type(tag::loginName, email);
    type(tag::loginPassword, "wrong password");
    snapshot("zhanghaodenglu");
    script(code::reqUserLogin, code::resCheckState, Res1002CheckState());
    tap(tag::logIn);
    // A refusal must leave the page usable, so the second tap brings a second toast. The name is
    // not taken over by either.
    tap(tag::logIn);
    EXPECT_THAT(toasts(), ElementsAre("登录验证失败!", "登录验证失败!"));
    EXPECT_EQ(gameData().accountName, "");

    type(tag::loginPassword, password);
    tap(tag::logIn);
    enterServer();
    // This is the role from the first device, not the one created a moment ago on the second.
    EXPECT_EQ(gameData().getRoleInfo()->name(), roleName);
    expectPasswordInNoFileOrLog();
}

}  // namespace
}  // namespace kestal::test
