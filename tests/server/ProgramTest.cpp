// The program kestal-server itself: how it starts, fails, stops and survives being killed.
#include <csignal>
#include <thread>

#include "server/Client.h"
#include "server/Program.h"
#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using testing::HasSubstr;

// The first server stays up through the whole test, so that its port is taken when the first
// failure case asks for it.
TEST(ServerProgram, SaysWhyItCannotStartAndStopsCleanly) {
    const kestal::test::TempFolder folder;
    Program running({"--port", "0", "--data-dir", folder / "new/folder"});
    ASSERT_THAT(running.firstLine, testing::StartsWith("listening on http://127.0.0.1:"));
    const auto port = running.url().substr(running.url().rfind(':') + 1);

    const std::map<std::vector<std::string>, std::string> failures{
        {{"--port", port, "--data-dir", folder / "second"}, "cannot listen on port " + port},
        {{"--port", "70000"}, "not a port"},
        {{"--port"}, "usage"},
        {{"--data-dir", "/dev/null/data"}, "/dev/null/data"}};
    // Standard error shares the pipe with standard output here, so the reason arrives as
    // firstLine. Signal 0 only waits, which shows that each one exits by itself.
    for (const auto& [arguments, reason] : failures) {
        Program failed(arguments);
        EXPECT_THAT(failed.firstLine, HasSubstr(reason));
        EXPECT_EQ(failed.end(0), 1);
    }
    EXPECT_EQ(running.end(SIGTERM), 0);
}

TEST(ServerProgram, LosesNoAnsweredRequestWhenKilled) {
    const kestal::test::TempFolder folder;
    const std::vector<std::string> arguments{"--port", "0", "--data-dir", folder.path()};
    Program first(arguments);
    Client client(first.url());
    client.send<Req1017PlatLogin>("plat: 'VT' userId: 'id' sessionId: 'id'");
    client.ask<Req1005RoleCreate, Res1006RoleCreate>("name: 'survivor'");

    // Counts up only after send returns, so a request that is cut off is never counted. With 25
    // answered, the steps 0 to 24 were acknowledged.
    std::atomic<int> answered = 0;
    std::atomic<bool> isCutOff = false;
    std::signal(SIGPIPE, SIG_IGN);
    std::thread stream([&] {
        try {
            for (;; ++answered) client.send<Req1015DoneGuide>("guideDoneList: {}", answered.load());
        } catch (const std::runtime_error&) {
            isCutOff = true;
        }
    });
    while (answered < 25 && !isCutOff) std::this_thread::yield();
    // The kill lands while the stream is still sending; only after the join is the count final.
    first.end(SIGKILL);
    stream.join();
    ASSERT_GE(answered, 25);

    Program second(arguments);
    client.rootUrl = second.url();
    EXPECT_EQ(client.send<Req9007GetRedPoint>().msgcode(), code::resReLogin);
    client.logIn("id");
    // At least, not exactly: the last step may have been stored without its answer getting
    // through.
    EXPECT_GE(client.copy.guidedonelist_size(), answered);
}

}  // namespace
}  // namespace kestal::server::test
