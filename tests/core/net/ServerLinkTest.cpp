/*
 * Tests the connection between game and server: the session cookie, the listeners for an answer,
 * the spinner, prompts, the alert for a lost connection and the stamina timer. Most tests script
 * an answer to one harmless request, send it and let the game settle. The spinner test holds
 * answers back by replacing the transport, and the test of bad servers sends real HTTP to a local
 * peer. Failures of transport and of content are expected to end in the same alert, whose button
 * leads back to the update screen.
 */
#include "core/entry/UpdateScene.h"
#include "core/net/GlobalHttpMessage.h"
#include "core/net/HttpWaitPanel.h"
#include "core/net/NetAlert.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

constexpr int alertText = 5;
constexpr int alertButton = 7;
constexpr int loginButton = 7477;
// How long the peer itself goes on dripping. It is longer than the test's patience, so a client
// that merely waited for the peer to stop would be found out.
constexpr auto longestDrip = std::chrono::seconds(20);

class ServerLink : public GameTest {
protected:
    void ask() { sendRequest(code::reqGetNoticeInfo, Req9015GetNoticeInfo()); }
    // The scripted answer refers to the caller's response, so it has to be used up before this
    // returns; settle() sees to that.
    void askAndGet(const http::Response& response) {
        script(code::reqGetNoticeInfo, [&](const Request&) { return response; });
        ask();
        settle();
    }
    HttpConnect* link = HttpConnect::getInstance();
};

TEST_F(ServerLink, TheFirstCookieIsKeptAndEndsWithItsLine) {
    launch();
    // A cookie is kept up to and including its first semicolon. The second one has none on its
    // line, and the search must stop at the line's end: going on to the semicolon after "a" would
    // take part of X-Other into the cookie.
    const std::pair<std::string, std::string> cases[] = {
        {"Set-Cookie: JSESSIONID=AB12; Path=/\r\n", "JSESSIONID=AB12;"},
        {"Set-Cookie: JSESSIONID=AB12\r\nX-Other: a; b\r\n", "JSESSIONID=AB12"},
    };
    for (const auto& [headers, cookie] : cases) {
        // The first cookie is kept for good, so the one from the previous case has to be removed
        // by hand.
        link->sessionCookie.clear();
        // An answer without a cookie must leave none behind. The next request shows this by
        // carrying no header; that request's own answer then brings the cookie, which the third
        // request sends. The cookie offered last is ignored.
        askAndGet({.status = 200, .ok = true, .headers = "Server: none\r\n"});
        askAndGet({.status = 200, .ok = true, .headers = headers});
        EXPECT_THAT(sent.back().http.headers, testing::IsEmpty());
        askAndGet({.status = 200, .ok = true, .headers = "Set-Cookie: JSESSIONID=later;\r\n"});
        EXPECT_THAT(sent.back().http.headers, ElementsAre("Cookie:" + cookie));
        EXPECT_EQ(link->sessionCookie, cookie);
    }
}

TEST_F(ServerLink, ListenersAreThoseOfTheMomentTheAnswerArrives) {
    launch();
    std::string calls;
    const auto key = std::to_string(code::resNoticeInfo);
    // Declared ahead of the callbacks, because the first one refers to itself, to the second and
    // to the late one.
    Handle<HttpRequestCallBack> first, second, third, late;
    // Changes the list in the middle of a delivery. The second listener is removed before its turn
    // and is not called, and the late one was not there when the answer arrived. With the third
    // called only once, although added twice, that makes "13".
    first = HttpRequestCallBack::create([&](const Answer&) {
        calls += '1';
        link->removeEventListener(key, first);
        link->removeEventListener(key, second);
        link->addEventListener(key, late);
    });
    second = HttpRequestCallBack::create([&](const Answer&) { calls += '2'; });
    third = HttpRequestCallBack::create([&](const Answer&) { calls += '3'; });
    late = HttpRequestCallBack::create([&](const Answer&) { calls += '4'; });
    for (const auto& listener : {first, second, third, third}) link->addEventListener(key, listener);

    const auto whole = responseWith(code::resNoticeInfo, "payload");
    askAndGet(whole);
    EXPECT_EQ(calls, "13");
    // Two bytes short. The third and the late listener are registered by now, so an answer that
    // got through would add to the calls.
    askAndGet({.status = 200, .ok = true, .body = whole.body.substr(0, whole.body.size() - 2)});
    EXPECT_EQ(calls, "13") << "a body that is no envelope reaches nobody";
}

TEST_F(ServerLink, TheSpinnerStaysUntilTheLastAnswer) {
    launch();
    std::vector<http::Completion> held;
    // Answers are kept instead of given, so that the test decides when each request ends.
    http::setTransport([&](const http::Request&, http::Completion answer) { held.push_back(std::move(answer)); });
    ask();
    frame();
    const auto spinners = all<Image>(current<HttpWaitPanel>());
    ASSERT_EQ(spinners.size(), 1u);
    EXPECT_EQ(spinners[0]->opacity(), 255) << "seen from the first frame, with no fade";
    EXPECT_GT(spinners[0]->rotation(), 0);
    ask();
    for (const auto& answer : held) {
        // Checked before each of the two answers: the first must not take the panel away while the
        // second request is still open.
        EXPECT_EQ(all<HttpWaitPanel>().size(), 1u);
        answer({.status = 200, .ok = true});
        frame();
    }
    EXPECT_FALSE(current<HttpWaitPanel>());
}

TEST_F(ServerLink, APromptIsAToastWithTheErrorSound) {
    logIn();
    Res8001Prompt unknown;
    // No text belongs to this id, so it must produce no toast; the list below holds the refusal
    // alone.
    unknown.set_promptid(-5);
    deliver(code::resPromptById, unknown);
    refuseNext(code::reqGetNoticeInfo);
    ask();
    settle();
    EXPECT_THAT(toasts(), ElementsAre("请求被拒绝"));
    EXPECT_TRUE(heard(sound::error));
    snapshot("message");
    wait(3.1f);
    EXPECT_THAT(toasts(), testing::IsEmpty());
}

TEST_F(ServerLink, TheOneAlertWorksWhileTimeStandsStillAndStartsOver) {
    logIn();
    // With time at a standstill, an alert that relied on scaled time to appear or to take a tap
    // would hang.
    setTimeScale(0);
    askAndGet({.error = "no route"});
    // A second reason for the alert arrives while the first is on show. There is still one alert,
    // and it keeps the first text.
    deliver(code::resReLogin, Res1014ReLogin());
    EXPECT_EQ(all<NetAlert>().size(), 1u);
    EXPECT_EQ(text(alertText), "网络传输错误，尝试重新登录游戏..");
    snapshot("reconnect");

    tap(alertButton);
    EXPECT_TRUE(current<UpdateScene>());
    // Starting over also brings time back to its normal pace and empties the game data.
    EXPECT_EQ(Director::getInstance()->scheduler().timeScale(), 1);
    EXPECT_TRUE(gameData().pets.empty());

    deliver(code::resReLogin, Res1014ReLogin());
    // Replaces the screen without a tap on the alert, which leaves together with it. The next
    // answer has to be able to raise a new one.
    show(UpdateScene::scene());
    deliver(code::resReLogin, Res1014ReLogin());
    EXPECT_EQ(text(alertText), "连接已经断开，马上自动重新登录..")
        << "an alert that left with its screen blocks no other";
}

TEST_F(ServerLink, AServerThatDripsOrBreaksOffBringsTheAlertWhoseButtonReachesAGoodOne) {
    // The game's requests carry the whole figure; the peer's is cut down here so that the test waits little.
    constexpr auto gameDeadline = std::chrono::seconds(80);
    constexpr auto peerDeadline = std::chrono::seconds(1);
    constexpr auto patience = std::chrono::seconds(10);
    // At a byte every 100 ms this payload alone would take 360 seconds. Bytes keep arriving all
    // that time, so only a deadline for the whole request ends it, not one for silence.
    constexpr std::size_t declaredLength = 3600;
    const std::string whole = responseWith(code::resNoticeInfo, std::string(declaredLength, 'x')).body;
    LoopbackServer<> peer;
    // Byte by byte, until `bytes` are sent, the client leaves, or the test would wait too long.
    const auto sendFor = [&](std::chrono::milliseconds pause, std::size_t bytes) {
        // The pause and the byte count are copied, since the returned handler outlives this call;
        // the text is only referred to and lives as long as the test.
        return [&whole, pause, bytes](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(whole.size(), "application/octet-stream",
                                          [&whole, pause, bytes, start = std::chrono::steady_clock::now()](
                                              std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(pause);
                                              // Returning false breaks the connection off. For
                                              // /cut that happens after half of the bytes, while
                                              // the declared length is that of the whole.
                                              return offset < bytes &&
                                                     std::chrono::steady_clock::now() - start < longestDrip &&
                                                     sink.write(&whole[offset], 1);
                                          });
        };
    };
    peer.Post("/drip", sendFor(std::chrono::milliseconds(100), whole.size()));
    peer.Post("/cut", sendFor(std::chrono::milliseconds(0), whole.size() / 2));
    // Unlike /cut, this is a complete HTTP answer with half an envelope in it. The transport finds
    // nothing wrong, so the failure has to be noticed when the content is read.
    peer.Post("/half", [&](const httplib::Request&, httplib::Response& response) {
        response.body = whole.substr(0, whole.size() / 2);
    });
    peer.Post("/no-envelope", [](const httplib::Request&, httplib::Response& response) { response.body = "<html>"; });

    launch();
    for (const auto* route : {"/drip", "/cut", "/half", "/no-envelope"}) {
        SCOPED_TRACE(route);
        std::chrono::steady_clock::duration took{};
        // Stands between the game and the peer: it checks the deadline the game asked for, then
        // sends a copy of the request to the peer with the address and deadline exchanged.
        script(code::reqGetNoticeInfo, [&](const Request& sent) {
            EXPECT_EQ(sent.http.deadline, gameDeadline);
            auto toPeer = sent.http;
            toPeer.url = peer.url(route);
            toPeer.deadline = peerDeadline;
            const auto start = std::chrono::steady_clock::now();
            auto response = http::perform(toPeer);
            took = std::chrono::steady_clock::now() - start;
            return response;
        });
        ask();
        settle();
        // Below the 20 seconds after which the peer gives up dripping, so it was the client that
        // ended the request.
        EXPECT_LT(took, patience);
        ASSERT_TRUE(NetAlert::isShown());
        EXPECT_EQ(text(alertText), "网络传输错误，尝试重新登录游戏..");

        const int asked = sentCount(code::reqCheckUpdateInfo);
        tap(alertButton);
        EXPECT_EQ(sentCount(code::reqCheckUpdateInfo), asked + 1);
        EXPECT_TRUE(shown(loginButton)) << "the local server's answer has arrived";
        EXPECT_FALSE(NetAlert::isShown());
    }
}

TEST_F(ServerLink, EachRecoveryAnswerSetsStaminaAndTheNextInterval) {
    logIn();
    GlobalHttpMessage::getInstance()->startTimerForRecoverPro(3);
    // The timer's first wait is the 3 seconds set above, and each answer names the next one. An
    // interval of 0 does not mean at once: after it the game waits 60 seconds. The stamina is set
    // to the time waited, 3, 5 and 60, so that the answers can be told apart.
    for (const auto& [waited, nextInterval] : {std::pair(3, 5), {5, 0}, {60, 5}}) {
        Res9006RecoverResult recovery;
        recovery.set_sp(waited);
        recovery.set_lastcalltime(nextInterval);
        script(code::reqRecoverAtt, code::resRecoverResult, recovery);
        const double start = now();
        // The limit only has to exceed the longest wait of 60 seconds; the check below measures
        // the real time.
        waitUntil([&] { return gameData().getRoleInfo()->sp() == recovery.sp(); }, 70);
        EXPECT_NEAR(now() - start, waited, 0.1);
    }
}

}  // namespace
}  // namespace kestal::test
