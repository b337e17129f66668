// The HTTP client against real servers on loopback, friendly and hostile.
#include "net/Http.h"

#include <future>

#include "platform/ServiceTest.h"
#include "support/LoopbackServer.h"

namespace kestal {
namespace {

using namespace testing;
using httplib::Request, httplib::Response;

class HttpClient : public test::ServiceTest {
protected:
    HttpClient() {
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_header("Set-Cookie", "JSESSIONID=AB12; Path=/");
            response.body = request.get_header_value("Cookie") + request.get_header_value("Injected") + request.body;
        });
        server.Post("/stall", [this](const Request&, Response&) {
            stalling = true;
            released.wait();
        });
    }
    ~HttpClient() override {
        http::shutDown();
        release.set_value();
    }

    std::atomic<bool> stalling = false;
    std::promise<void> release;
    std::future<void> released = release.get_future();
    test::LoopbackServer<> server;
};

TEST_F(HttpClient, PostsBytesInOrderAndCompletesOnTheGamesThread) {
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "", true);
    const std::string bytes("\0\xff\r\n", 4);
    std::vector<http::Response> answers;
    for (const auto& body : {bytes, std::string(), std::string("last")}) {
        http::post({.url = server.url("/echo"), .headers = {"Cookie:a=1;\r\nInjected: yes"}, .body = body},
                   [&, caller = std::this_thread::get_id()](const http::Response& response) {
                       EXPECT_EQ(std::this_thread::get_id(), caller);
                       answers.push_back(response);
                   });
    }
    EXPECT_EQ(http::pendingCount(), 3);
    ASSERT_TRUE(runUntil([] { return http::pendingCount() == 0; }));

    const auto headers = HasSubstr("Set-Cookie: JSESSIONID=AB12; Path=/\r\n");
    const auto echo = [&](const std::string& body) { return FieldsAre(200, true, headers, "a=1;" + body, ""); };
    EXPECT_THAT(answers, ElementsAre(echo(bytes), echo(""), echo("last")));
}

TEST_F(HttpClient, FollowsARedirect) {
    server.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
    EXPECT_EQ(http::perform({.url = server.url("/moved"), .body = "again"}).body, "again");
}

TEST_F(HttpClient, BadAddressesAndAnswersAreFailedTransfers) {
    files::replace(root / "secret", "secret");
    const std::string fileUrl = "file://" + (root / "secret").string();
    const auto redirectTo = [](std::string target) {
        return [target](const Request&, Response& response) { response.set_redirect(target, 307); };
    };
    server.Post("/to-file", redirectTo(fileUrl));
    server.Post("/to-ftp", redirectTo("ftp://127.0.0.1:1/"));
    server.Post("/circle", redirectTo("/circle"));
    server.Post("/broken", [](const Request&, Response& response) { response.status = 500; });
    server.Post("/huge",
                [](const Request&, Response& response) { response.body.assign(http::largestAnswer + 1, 'x'); });

    const std::pair<std::string, std::string> cases[] = {
        {fileUrl, "Unsupported protocol"},
        {server.url("/to-file"), "Unsupported protocol"},
        {server.url("/to-ftp"), "Unsupported protocol"},
        {server.url("/circle"), "redirects"},
        {server.url("/broken"), "500"},
        {server.url("/absent"), "404"},
        {server.url("/huge"), "too large"},
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const auto response = http::perform({.url = url});
        EXPECT_FALSE(response.ok) << url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_LE(response.body.size(), http::largestAnswer);
    }
}

TEST_F(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    const std::string key = root / "key.pem", certificate = root / "certificate.pem";
    const auto command =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                    key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const test::LoopbackServer<httplib::SSLServer> impostor(certificate.c_str(), key.c_str());

    EXPECT_THAT(http::perform({.url = impostor.url("/")}), FieldsAre(0, false, _, _, HasSubstr("certificate")));
}

TEST_F(HttpClient, GivesUpOnASilentServer) {
    const auto response = http::perform({.url = server.url("/stall"), .readTimeout = std::chrono::seconds(1)});
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
}

TEST_F(HttpClient, ShuttingDownWaitsForNoAnswerAndCompletesNothing) {
    for (const auto* path : {"/stall", "/echo"}) {
        http::post({.url = server.url(path), .readTimeout = std::chrono::hours(1)}, [](const auto&) { ADD_FAILURE(); });
    }
    ASSERT_TRUE(runUntil([&] { return stalling.load(); }));
    http::shutDown();
    EXPECT_EQ(http::pendingCount(), 0);
    mainThread::runPosted();
}

TEST_F(HttpClient, ATransportMayAnswerInAnyOrderButNeverInsidePost) {
    http::Completion held;
    http::setTransport([&](const http::Request& request, http::Completion answer) {
        if (request.url == "later") return void(held = answer);
        answer({.body = "first"});
    });
    std::vector<std::string> bodies;
    for (const auto* url : {"later", "now"})
        http::post({url}, [&](const auto& answer) { bodies.push_back(answer.body); });
    http::setTransport({});
    EXPECT_THAT(bodies, IsEmpty());

    held({.body = "second"});
    mainThread::runPosted();
    EXPECT_THAT(bodies, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace kestal
