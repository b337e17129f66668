// The log on a pipe that nobody reads holds up no thread that writes to it, whatever the pipe was like when the first
// line came.
#include "Log.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using namespace std::chrono_literals;

struct Case {
    const char* name;
    /// Writes the first line with standard error on the pipe; returns a reader that reads nothing from then on.
    std::function<int(const std::string& pipe, int reader)> firstLine;
};

int withNobodyReading(const std::string& pipe, int reader) {
    close(reader);
    sayLine("nobody reads this");
    return open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int withNoDescriptorLeft(const std::string&, int reader) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 64);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> taken;
    for (int copy; (copy = dup(STDIN_FILENO)) >= 0;) taken.push_back(copy);
    sayLine("no descriptor is left for this");
    for (const int copy : taken) close(copy);
    return reader;
}

/// The child's status when it cannot take /proc away.
constexpr int cannotHideProc = 3;

/// So that the pipe can never be opened anew.
int withoutProc(const std::string&, int reader) {
    // /proc is made private first, so that taking it away here takes it from nobody else. It is a mount point of its
    // own, in a chroot too, where / may be none.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/proc", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        umount2("/proc", MNT_DETACH) != 0) {
        _exit(cannotHideProc);
    }
    sayLine("there is no /proc");
    return reader;
}

const Case cases[] = {
    {"NobodyReadingAtTheFirstLine", withNobodyReading},
    {"NoDescriptorLeftAtTheFirstLine", withNoDescriptorLeft},
    {"NoProc", withoutProc},
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class LogOnAPipe : public testing::TestWithParam<Case> {};

TEST_P(LogOnAPipe, NeverWaitsForTheReader) {
    const kestal::test::TempFolder folder;
    const std::string pipe = folder / "log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The log keeps what it learns of standard error at its first line, so each case has a process of its own.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Blocking, as a parent leaves it.
        const int end = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        dup2(end, STDERR_FILENO);
        close(end);
        reader = GetParam().firstLine(pipe, reader);
        // Far more than the pipe holds.
        const std::string line(80, 'x');
        for (int count = 0; count < 2000; ++count) sayLine(line);
        _exit(reader >= 0 ? 0 : 2);
    }
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         waitpid(writer, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    if (waitpid(writer, &status, WNOHANG) == 0) {
        kill(writer, SIGKILL);
        waitpid(writer, &status, 0);
        FAIL() << "the log waited for a reader";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotHideProc) GTEST_SKIP() << "hiding /proc takes root";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

INSTANTIATE_TEST_SUITE_P(Cases, LogOnAPipe, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace kestal::server::test
