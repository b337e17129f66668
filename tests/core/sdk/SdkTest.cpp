// The facade and its two bridges, between the running game and a Java side that the test plays.
#include "core/app/BuildSettings.h"
#include "core/sdk/CommonSdk.h"
#include "core/sdk/QendraAndroidSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "storage/Settings.h"
#include "support/GameTest.h"

namespace kestal {
namespace {

using namespace testing;

constexpr int loginButton = 7477;

// Builds a matcher, not a call. It compares the method and the arguments in that order, and
// without a second argument it demands that the call had none.
auto javaCall(const std::string& method, const std::vector<std::string>& args = {}) { return FieldsAre(method, args); }

bool paused() { return Director::getInstance()->isPaused(); }

// Plays the Java side. What the game calls is collected in a list and taken from there, and the
// answers are given by invoking the bridges' callbacks directly.
class PlatformSdk : public test::GameTest {
protected:
    /// Ends on the update screen, with the log-in button on show.
    void start() {
        launch();
        // Also empties the list, so that the tests see only calls made after the start.
        EXPECT_THAT(takeCalls(), ElementsAre(javaCall("initSDK")));
        auto* role = gameData().getRoleInfo();
        // Too large for 32 bits on purpose. The lower half is 0x80000001, which read as a signed
        // number is -2147483647, and that is the id expected in the reports and orders below.
        role->set_id(0x1'8000'0001);
        // A character beyond the first 65,536 code points, then a quote and a backslash. In the
        // JSON the first must come through unchanged and the other two escaped.
        role->set_name("𠮷\"\\");
        role->set_level(12);
        gameData().serverId = 3;
        gameData().serverName = "桃园";
        gameData().deviceId = "device";
    }

    // Scripts the server's order first, because chongzhi() requests it; settle() then lets the
    // answer arrive and the payment start. An empty id plays a server that gave no order.
    void buy(const std::string& orderId) {
        Res9012GetRechargeOrder order;
        order.set_orderid(orderId);
        script(code::reqGetRechargeOrder, code::resGetRechargeOrder, order);
        sdk().chongzhi(true, "gold60", "name", "6", "title", "about", "8");
        settle();
    }

    // Hands the calls over and leaves an empty list, so a check covers just what happened since
    // the one before.
    std::vector<JavaCall> takeCalls() { return std::exchange(javaCalls, {}); }

    static CommonSdk& sdk() { return *CommonSdk::getInstance(); }
    static VeltrandAndroidSdk& publisher() { return *VeltrandAndroidSdk::getInstance(); }
    static QendraAndroidSdk& regional() { return *QendraAndroidSdk::getInstance(); }
};

TEST_F(PlatformSdk, TheGameStandsStillUntilThePublishersLoginAnswers) {
    start();
    tap(loginButton);
    EXPECT_THAT(takeCalls(), ElementsAre(javaCall("showLoginView")));
    // The pause lasts until a callback arrives, so a login callback has to resume the game
    // whatever it carries.
    EXPECT_TRUE(paused());

    // The data string becomes both user id and session id. It works as a credential, so the log
    // must not show it.
    publisher().loginCallBack(R"({"appId": "shop7", "data": "s3cret"})");
    EXPECT_FALSE(paused());
    EXPECT_EQ(gameData().userId, "s3cret");
    EXPECT_EQ(gameData().sessionId, "s3cret");
    EXPECT_EQ(gameData().plat, "VT");
    EXPECT_FALSE(gameData().regionalEdition);
    EXPECT_FALSE(shown(loginButton));
    EXPECT_FALSE(logged("s3cret"));
}

TEST_F(PlatformSdk, ABadAnswerOnlyResumesTheGame) {
    start();
    // In order: nothing, a bare word, an array instead of an object, a missing appId, an appId
    // that is a number, an object without its closing brace, and a million opening brackets, which
    // would exhaust the stack of a parser that recursed without a limit.
    const std::string answers[] = {"",
                                   "s3cret",
                                   R"(["s3cret"])",
                                   R"({"data": "s3cret"})",
                                   R"({"appId": 7, "data": "s3cret"})",
                                   R"({"appId": "VT", "data": "s3cret")",
                                   std::string(1'000'000, '[')};
    for (const auto& answer : answers) {
        // Pauses the game again for this answer. The button is still there to tap because no
        // earlier answer logged the player in.
        tap(loginButton);
        publisher().loginCallBack(answer);
        publisher().initSDKCallBack(answer);
        publisher().payCallBack(answer);
        regional().loginCallBack(answer);
        EXPECT_FALSE(paused());
    }
    EXPECT_EQ(gameData().sessionId, "");
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_TRUE(logged("get loginCallBack Json data err!"));
    EXPECT_FALSE(logged("s3cret"));
}

TEST_F(PlatformSdk, DeviceLoginShowsNoPlatformView) {
    buildSettings().deviceLogin = true;
    // Stored before the start, since the launch is part of it. The user id has to be this one and
    // not the "device" that start() writes into the game data afterwards.
    settings::setString(setting::deviceId, "stored");
    start();
    tapAt(find(loginButton)->boundsInWorld().centre());
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(gameData().userId, "stored");
    EXPECT_FALSE(shown(loginButton));
}

TEST_F(PlatformSdk, EitherSideMayLogOut) {
    start();
    // Both ways drop the session and go back to the update check. Only the player's way tells the
    // Java side; in the other it is the Java side that speaks, and calling it back would be an
    // echo. Hence a single doLogout for the two passes.
    for (const bool byThePlayer : {true, false}) {
        gameData().sessionId = "session";
        const int checks = sentCount(code::reqCheckUpdateInfo);
        byThePlayer ? sdk().doLogout() : publisher().doLogoutCallBack();
        settle();
        EXPECT_EQ(gameData().sessionId, "");
        EXPECT_EQ(sentCount(code::reqCheckUpdateInfo), checks + 1);
    }
    EXPECT_THAT(takeCalls(), ElementsAre(javaCall("doLogout")));
}

TEST_F(PlatformSdk, TheInitAnswerDecidesWhoAsksBeforeLeaving) {
    start();
    // Before the init answer the game calls the plain exitGame. After it the flag decides between
    // the variant with an alert and the one without.
    sdk().exitGame(true);
    publisher().initSDKCallBack(
        R"({"platformId":"5","isShowCenteBtn":"0","isUpdateApk":"2","isSdkClose":"0","platformType":"1"})");
    sdk().exitGame(true);
    sdk().exitGame(false);
    EXPECT_THAT(takeCalls(),
                ElementsAre(javaCall("exitGame"), javaCall("exitGameWithAlert"), javaCall("exitGameNoAlert")));
    EXPECT_FALSE(sdk().offersUserCentre());
    EXPECT_FALSE(sdk().offersLogout());
}

TEST_F(PlatformSdk, RoleReportsAreSortedEscapedJson) {
    start();
    sdk().createRole();
    sdk().roleUpLevel();
    sdk().sendRoleInfo();
    // The keys come in alphabetical order, so the optional ones have fixed places: the level after
    // roleId, the extras after roleName and the user at the end. Doubled braces are fmt's way of
    // writing a literal one.
    const auto report = [](const char* level, const char* extras, const char* user) {
        return std::vector{
            fmt::format(R"({{"roleId":"-2147483647",{}"roleName":"𠮷\"\\",{}"serverId":"3","serverName":"桃园"{}}})",
                        level, extras, user)};
    };
    // The pieces bring their own commas: the level goes in front of another key and ends with one,
    // while the user comes last and begins with one. An empty piece thus leaves valid JSON.
    const auto *level = R"("roleLevel":"12",)", *user = R"(,"userId":"device")";
    EXPECT_THAT(
        takeCalls(),
        ElementsAre(javaCall("createRole", report("", "", user)), javaCall("roleUpLevel", report(level, "", user)),
                    javaCall("sendRoleInfo", report(level, R"("rolePartName":"","roleVIPid":"",)", ""))));
}

TEST_F(PlatformSdk, APurchaseGoesFromTheOrderToTheRefresh) {
    start();
    // Turns up as paramAppId in the order below; the log-in that would normally set it is skipped
    // here.
    sdk().appId = "shop7";
    buy("");
    EXPECT_THAT(takeCalls(), IsEmpty()) << "nothing is paid without an order id";

    buy("order1");
    // The game stays paused from the call to the Java side until the payment's callback.
    EXPECT_TRUE(paused());
    const std::string order =
        R"({"paramAppId":"shop7","paramBillNo":"order1","paramBillTitle":"title","paramNoteOne":"","paramNoteTwo":"",)"
        R"("paramPrice":"6","paramProductCount":"1","paramProductDes":"about","paramProductId":"gold60",)"
        R"("paramProductOrignalPrice":"8","paramRoleId":"-2147483647","paramRoleLevel":"12","paramUserId":"device",)"
        R"("paramUserName":"𠮷\"\\","paramZoneId":"3","paramZoneName":"桃园"})";
    EXPECT_THAT(takeCalls(), ElementsAre(javaCall("pay", {order})));

    // State 0 shows its message and asks for nothing. State 1 requests the refresh and keeps its
    // message to itself, so the only toast is the cancellation.
    publisher().payCallBack(R"({"state": "0", "message": "支付已取消"})");
    EXPECT_FALSE(paused());
    EXPECT_EQ(sentCount(code::reqFreshRecharge), 0);
    publisher().payCallBack(R"({"state": "1", "message": "unseen"})");
    EXPECT_EQ(sentCount(code::reqFreshRecharge), 1);
    EXPECT_THAT(toasts(), ElementsAre("支付已取消"));
}

TEST_F(PlatformSdk, TheRegionalBridgeMarksTheEditionAndForwardsReceipts) {
    start();
    regional().loginCallBack(R"({"SID": "user", "AccessToken": "token"})");
    sdk().initData();
    EXPECT_TRUE(gameData().regionalEdition);
    EXPECT_EQ(gameData().plat, "QN");
    EXPECT_EQ(gameData().userId, "user");
    EXPECT_EQ(gameData().sessionId, "token");

    // A purchase is not a product purchase unless marked so. The same order therefore goes first
    // to openPayment with server and order id, and after the change to gamePurchaseItem, which
    // also gets the product and its title.
    Order order{
        .orderId = "order1", .buyer = {.serverId = "3"}, .purchase = {.productId = "gold60", .billTitle = "title"}};
    regional().pay(order);
    order.purchase.isProductPurchase = true;
    regional().pay(order);
    EXPECT_THAT(takeCalls(), ElementsAre(javaCall("openPayment", {"3", "order1"}),
                                         javaCall("gamePurchaseItem", {"3", "gold60", "title", "order1"})));
    EXPECT_FALSE(paused());

    // A receipt is passed to the server as it came, without being parsed, and no refresh is asked
    // for yet. An empty one leaves nothing to forward and leads straight to the refresh.
    regional().payCallBack("{no JSON");
    EXPECT_EQ(lastSent<Req9019GoogleBuy>(code::reqGoogleBuy).googlejson(), "{no JSON");
    EXPECT_EQ(sentCount(code::reqFreshRecharge), 0);
    regional().payCallBack("");
    EXPECT_EQ(sentCount(code::reqFreshRecharge), 1);
}

/// The game's time under each box that the desktop's Java side shows for it, in the publisher's edition and in the
/// regional one: the game goes on under all of them but the payment's, under which the bridge has paused it.
class UnderTheHostsBoxes : public PlatformSdk, public WithParamInterface<bool> {};
// Names the two runs, so that a failure tells the edition instead of an index.
INSTANTIATE_TEST_SUITE_P(Editions, UnderTheHostsBoxes, Bool(),
                         [](const auto& edition) { return edition.param ? "Regional" : "Publisher"; });

TEST_P(UnderTheHostsBoxes, TheGameGoesOnUnderEachButThePayment) {
    const bool regionalEdition = GetParam();
    // Fetching the bridges before the log-in is all that is done here to choose the edition; the
    // assertion below makes sure that it took effect.
    publisher();
    if (regionalEdition) regional();
    logIn();
    ASSERT_EQ(gameData().regionalEdition, regionalEdition);
    publisher().initSDKCallBack(
        R"({"platformId":"desktop","isShowCenteBtn":"1","isUpdateApk":"0","isSdkClose":"0","platformType":"0"})");
    // One box: the Java method that opens it, the title by which the test finds it, the action
    // that brings it up, and whether the game is paused under it.
    struct Box {
        const char* call;
        const char* title;
        std::function<void()> open;
        bool paused;
    };
    const Box boxes[] = {{"exitGameWithAlert", "退出游戏", [] { Director::getInstance()->backKeyPressed(); }, false},
                         {"showCenterView", "用户中心", [] { sdk().showCenterView(); }, false},
                         {"openUrl", "打开网址", [] { sdk().openURL("https://example.invalid/"); }, false},
                         {"pay", "模拟支付", [this] { buy("order1"); }, true}};
    // Drops the calls made during log-in, which would otherwise be counted with the first box.
    takeCalls();
    for (const Box& box : boxes) {
        for (const float seconds : {0.f, 5.f, 30.f}) {
            SCOPED_TRACE(fmt::format("{} open for {} s", box.call, seconds));
            bool rang = false;
            // A timer of one second in game time. Under a box that lets the game go on it rings
            // within 5 or 30 seconds but not within 0; under the payment it cannot ring before the
            // box is gone.
            scene()->after(1, [&] { rang = true; });
            box.open();
            EXPECT_THAT(takeCalls(), ElementsAre(Field(&JavaCall::method, box.call)));
            EXPECT_EQ(paused(), box.paused);
            const double opened = now();
            answerBoxAfter(seconds, false, box.title);
            // The frame that takes the answer may still wait as long as a still scene lets it.
            EXPECT_THAT(now() - opened, AllOf(Ge(seconds), Le(seconds + 0.26)));
            EXPECT_EQ(rang, !box.paused && seconds >= 1) << "after the box";
            if (box.paused) {
                // The player said no, which the Java side tells through the edition's own callback.
                if (regionalEdition) {
                    // In this edition the game is resumed here, ahead of the callback. The
                    // publisher's payment callback does it by itself.
                    Director::getInstance()->resume();
                    regional().payCallBack("");
                } else {
                    publisher().payCallBack(R"({"state":"0","message":"支付已取消"})");
                }
            }
            EXPECT_FALSE(paused());
            // Long enough for the timer to ring in all cases. It also has to ring before the pass
            // ends, because it writes to a variable that lives no longer.
            wait(1);
            EXPECT_TRUE(rang) << "a second after the box";
        }
    }
}

}  // namespace
}  // namespace kestal
