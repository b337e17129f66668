// Standard error is a file, a terminal, a pipe or a socket. A pipe is opened anew without blocking, which leaves the
// writer's end as the parent made it; until that works, a line goes to the inherited end only when the pipe has room
// for it. A socket is sent to without waiting. A reader gone raises no signal.
#include "Log.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

namespace kestal::server {
namespace {

constexpr std::string_view prefix = "kestal-server: ";

struct Output {
    bool isSocket = false;
    bool isPipe = false;
};

Output kindOfOutput() {
    struct stat kind {};
    if (fstat(STDERR_FILENO, &kind) != 0) return {};
    return {.isSocket = S_ISSOCK(kind.st_mode), .isPipe = S_ISFIFO(kind.st_mode)};
}

/// The pipe opened anew without blocking; -1 until that works. It may fail at first, with no descriptor left or
/// nobody reading at that moment, and is tried again at each line.
std::atomic<int> pipeWriter = -1;
/// Lets only one thread reopen the pipe, and takes turns at the pipe while it is not reopened.
std::mutex pipeTurn;

int reopenedPipe() {
    int writer = pipeWriter.load();
    if (writer >= 0) return writer;
    writer = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) pipeWriter.store(writer);
    return writer;
}

/// A pipe whose reader has gone raises SIGPIPE on the writing thread, which takes it back here at once.
void writeToPipe(int descriptor, const char* bytes, size_t size) {
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const bool wasPending = [&] {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    }();
    const ssize_t written = write(descriptor, bytes, size);
    if (written < 0 && errno == EPIPE && !wasPending) {
        const timespec none{};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

void sayLine(std::string_view line) noexcept {
    static const Output output = kindOfOutput();
    std::array<char, 1024> text;
    const size_t kept = std::min(line.size(), text.size() - prefix.size() - 1);
    std::memcpy(text.data(), prefix.data(), prefix.size());
    std::memcpy(text.data() + prefix.size(), line.data(), kept);
    const size_t size = prefix.size() + kept + 1;
    text[size - 1] = '\n';
    // One write, so that lines from several threads do not mix; what it cannot take at once is lost.
    const int saved = errno;
    if (output.isSocket) {
        [[maybe_unused]] const auto sent = send(STDERR_FILENO, text.data(), size, MSG_DONTWAIT | MSG_NOSIGNAL);
    } else if (output.isPipe) {
        if (const int writer = pipeWriter.load(); writer >= 0) {
            writeToPipe(writer, text.data(), size);
        } else {
            const std::lock_guard turn(pipeTurn);
            if (const int reopened = reopenedPipe(); reopened >= 0) {
                writeToPipe(reopened, text.data(), size);
            } else if (pollfd room{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
                       poll(&room, 1, 0) == 1 && (room.revents & POLLOUT)) {
                // The inherited end blocks; a pipe that has room for a page takes a line at once, whole.
                writeToPipe(STDERR_FILENO, text.data(), size);
            }
        }
    } else {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), size);
    }
    errno = saved;
}

}  // namespace kestal::server
