// The HTTP client against real servers on loopback, friendly and hostile.
#include "net/Http.h"

#include <fstream>
#include <future>

#include <unistd.h>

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
            // Puts the two headers in front of the body, so a test can tell from the answer which
            // of them arrived.
            response.body = request.get_header_value("Cookie") + request.get_header_value("Injected") + request.body;
        });
        server.Post("/stall", [this](const Request&, Response&) {
            // Tells the test that the request has reached the server, after which the handler
            // blocks until the fixture is torn down.
            stalling = true;
            released.wait();
        });
    }
    ~HttpClient() override {
        http::shutDown();
        // Must happen before the members are destroyed. The server goes first, being declared
        // last, and one of its threads may still be waiting in /stall.
        release.set_value();
    }

    std::atomic<bool> stalling = false;
    std::promise<void> release;
    std::future<void> released = release.get_future();
    test::LoopbackServer<> server;
};

TEST_F(HttpClient, PostsBytesInOrderAndCompletesOnTheGamesThread) {
    // Nothing is expected to listen on port 1, so a client that heeded the proxy settings would
    // fail here. The empty no_proxy keeps loopback from being exempt.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "", true);
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    const std::string bytes("\0\xff\r\n", 4);
    std::vector<http::Response> answers;
    for (const auto& body : {bytes, std::string(), std::string("last")}) {
        // The header carries a line break and a second header behind it. Only a=1; may arrive, as
        // echo() below expects nothing from Injected.
        http::post({.url = server.url("/echo"), .headers = {"Cookie:a=1;\r\nInjected: yes"}, .body = body},
                   [&, caller = std::this_thread::get_id()](const http::Response& response) {
                       EXPECT_EQ(std::this_thread::get_id(), caller);
                       answers.push_back(response);
                   });
    }
    // Still 3 even if the server has answered, because requests complete only when runPosted() is
    // called.
    EXPECT_EQ(http::pendingCount(), 3);
    ASSERT_TRUE(runUntil([] { return http::pendingCount() == 0; }));

    const auto headers = HasSubstr("Set-Cookie: JSESSIONID=AB12; Path=/\r\n");
    // Matches the response's fields by position: status, ok, headers, body and error. A field
    // added to the struct or moved within it breaks these matchers.
    const auto echo = [&](const std::string& body) { return FieldsAre(200, true, headers, "a=1;" + body, ""); };
    EXPECT_THAT(answers, ElementsAre(echo(bytes), echo(""), echo("last")));
}

TEST_F(HttpClient, FollowsARedirect) {
    server.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
    // Status 307 asks for the same method and body again, which is why the echo can return the
    // body. perform() hands back the answer itself, with no need for runPosted().
    EXPECT_EQ(http::perform({.url = server.url("/moved"), .body = "again"}).body, "again");
}

TEST_F(HttpClient, BadAddressesAndAnswersAreFailedTransfers) {
    // The file exists, so reading it would succeed; the failure must come from the protocol being
    // refused.
    files::replace(root / "secret", "secret");
    const std::string fileUrl = "file://" + (root / "secret").string();
    const auto redirectTo = [](std::string target) {
        return [target](const Request&, Response& response) { response.set_redirect(target, 307); };
    };
    server.Post("/to-file", redirectTo(fileUrl));
    server.Post("/to-ftp", redirectTo("ftp://127.0.0.1:1/"));
    server.Post("/circle", redirectTo("/circle"));
    server.Post("/broken", [](const Request&, Response& response) { response.status = 500; });
    // One byte more than is allowed, the smallest answer that has to fail.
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
        // An answer that is cut off may keep what came before, but never more than the limit.
        EXPECT_LE(response.body.size(), http::largestAnswer);
    }
}

TEST_F(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    const std::string key = root / "key.pem", certificate = root / "certificate.pem";
    const auto command =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                    key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Serves a certificate that signs itself. It names the right host, so only the lack of a
    // trusted issuer can be the reason to refuse it.
    const test::LoopbackServer<httplib::SSLServer> impostor(certificate.c_str(), key.c_str());

    // The status is 0 because the connection fails before any HTTP answer is read.
    EXPECT_THAT(http::perform({.url = impostor.url("/")}), FieldsAre(0, false, _, _, HasSubstr("certificate")));
}

TEST_F(HttpClient, GivesUpOnASilentServer) {
    // The handler sends nothing and stays blocked after this, until the fixture's destructor
    // releases it.
    const auto response = http::perform({.url = server.url("/stall"), .readTimeout = std::chrono::seconds(1)});
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
}

TEST_F(HttpClient, CutsOffAServerThatDripsAtTheDeadlineAndSendsWhatWaitsBehindIt) {
    constexpr auto deadline = std::chrono::seconds(1);
    // Many times the deadline, and still far short of the drip's end.
    constexpr auto patience = std::chrono::seconds(10);
    // An end to the drip, so that the server's thread finishes even when the client does not hang
    // up.
    constexpr auto dripFor = std::chrono::seconds(20);
    server.Post("/drip", [&](const Request&, Response& response) {
        const auto start = std::chrono::steady_clock::now();
        // Copies start, since the provider is called after the handler has returned. At one byte
        // every tenth of a second, 3600 bytes would take six minutes. Data keeps coming all the
        // while, so it takes a limit on the whole transfer to end it.
        response.set_content_provider(3600, "application/octet-stream", [=](std::size_t, std::size_t, auto& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return std::chrono::steady_clock::now() - start < dripFor && sink.write("x", 1);
        });
    });

    std::vector<http::Response> answers;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration cutOffAfter{};
    http::post({.url = server.url("/drip"), .deadline = deadline}, [&](const http::Response& response) {
        cutOffAfter = std::chrono::steady_clock::now() - start;
        answers.push_back(response);
    });
    // Posted while the first is still under way, and must be sent once that one is cut off.
    http::post({.url = server.url("/echo"), .body = "behind"},
               [&](const http::Response& response) { answers.push_back(response); });
    ASSERT_TRUE(runUntil([&] { return answers.size() == 2; }));

    // Status 200 with ok false: the headers and a few bytes had arrived before the deadline.
    EXPECT_THAT(answers[0], FieldsAre(200, false, _, Not(IsEmpty()), HasSubstr("Timeout")));
    EXPECT_GE(cutOffAfter, deadline);
    EXPECT_LT(cutOffAfter, patience);
    EXPECT_THAT(answers[1], FieldsAre(200, true, _, "behind", ""));
}

TEST_F(HttpClient, ShuttingDownWaitsForNoAnswerAndCompletesNothing) {
    for (const auto* path : {"/stall", "/echo"}) {
        // The first request blocks in the server and the second is behind it. With a read timeout
        // of an hour, only shutDown() can end the wait in reasonable time.
        http::post({.url = server.url(path), .readTimeout = std::chrono::hours(1)}, [](const auto&) { ADD_FAILURE(); });
    }
    ASSERT_TRUE(runUntil([&] { return stalling.load(); }));
    http::shutDown();
    EXPECT_EQ(http::pendingCount(), 0);
    // Runs anything that shutDown() might have left posted; a completion among it would fail the
    // test.
    mainThread::runPosted();
}

/// The memory that the process holds, in MB.
double residentMegabytes() {
    long allPages = 0, residentPages = 0;
    // The first two numbers in statm are the total and the resident size, counted in pages.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_F(HttpClient, AnswersCutOffForTheirSizeLeaveNoMemoryBehind) {
    // 200 MiB, or 3200 pieces of 64 KiB exactly, so the provider never writes beyond the promised
    // length. The 25 answers would come to 5000 MiB if read in full.
    constexpr std::size_t answerSize = 200 << 20;
    constexpr int answers = 25;
    // Static, so that the provider can use it without a capture and long after the handler has
    // returned.
    static const std::string piece(64 << 10, 'x');
    server.Post("/huge", [](const Request&, Response& response) {
        response.set_content_provider(answerSize, "application/octet-stream", [](std::size_t, std::size_t, auto& sink) {
            return sink.write(piece.data(), piece.size());
        });
    });
    // Where it was after an exchange, which starts the client, the workers and the server's threads.
    bool started = false;
    http::post({.url = server.url("/echo")}, [&](const http::Response& response) { started = response.ok; });
    ASSERT_TRUE(runUntil([&] { return started; }));
    const double before = residentMegabytes();
    std::vector<http::Response> failures;
    for (int i = 0; i < answers; ++i) {
        http::post({.url = server.url("/huge")}, [&](const http::Response& response) { failures.push_back(response); });
    }
    ASSERT_TRUE(runUntil([&] { return failures.size() == answers; }));
    for (const auto& response : failures) {
        EXPECT_THAT(response, FieldsAre(200, false, _, SizeIs(Le(http::largestAnswer)), HasSubstr("too large")));
    }
    // The kept bodies may each be as large as the limit, so they have to go before measuring.
    failures.clear();
    EXPECT_LT(residentMegabytes() - before, 20);
}

TEST_F(HttpClient, ATransportMayAnswerInAnyOrderButNeverInsidePost) {
    http::Completion held;
    http::setTransport([&](const http::Request& request, http::Completion answer) {
        // The cast makes this return void, like the end of the lambda. The completion is kept, to
        // be called after the other request has been answered.
        if (request.url == "later") return void(held = answer);
        // Answers while post() is still running. The completion must wait for runPosted()
        // nonetheless, which the check for no bodies below shows.
        answer({.body = "first"});
    });
    std::vector<std::string> bodies;
    for (const auto* url : {"later", "now"})
        http::post({url}, [&](const auto& answer) { bodies.push_back(answer.body); });
    http::setTransport({});
    EXPECT_THAT(bodies, IsEmpty());

    // The request posted first is answered last. Completions follow the order of the answers, not
    // that of the requests, and a held one works even after its transport has been replaced.
    held({.body = "second"});
    mainThread::runPosted();
    EXPECT_THAT(bodies, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace kestal
