// The program kestal-server itself: how it starts, fails, stops and survives being killed.
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "server/Client.h"
#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using testing::HasSubstr;

class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), KESTAL_SERVER);
        std::vector<char*> pointers;
        for (auto& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        if (posix_spawn(&id, KESTAL_SERVER, &actions, nullptr, pointers.data(), environ) != 0) id = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output = ends[0];
        for (char next = 0; read(output, &next, 1) == 1 && next != '\n';) firstLine += next;
    }
    Program(const Program&) = delete;
    ~Program() {
        end(SIGKILL);
        close(output);
    }

    /// Returns the exit status, or -1 if it did not exit by itself. Signal 0 only waits.
    int end(int signal) {
        if (id == 0) return -1;
        int status = 0;
        kill(id, signal);
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string url() const { return firstLine.substr(firstLine.find("http")); }

    std::string firstLine;

private:
    pid_t id = 0;
    int output;
};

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
    first.end(SIGKILL);
    stream.join();
    ASSERT_GE(answered, 25);

    Program second(arguments);
    client.rootUrl = second.url();
    EXPECT_EQ(client.send<Req9007GetRedPoint>().msgcode(), code::resReLogin);
    client.logIn("id");
    EXPECT_GE(client.copy.guidedonelist_size(), answered);
}

}  // namespace
}  // namespace kestal::server::test
