// Standard error is a file, a terminal, a pipe or a socket. A pipe is opened anew without blocking, which leaves the
// writer's end as the parent made it; a socket is sent to without waiting. A reader gone raises no signal.
#include "Log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace kestal::server {
namespace {

constexpr std::string_view prefix = "kestal-server: ";

struct Output {
    int descriptor = STDERR_FILENO;
    bool isSocket = false;
    bool isPipe = false;
};

Output openOutput() {
    struct stat kind {};
    if (fstat(STDERR_FILENO, &kind) != 0) return {};
    if (S_ISSOCK(kind.st_mode)) return {.isSocket = true};
    if (!S_ISFIFO(kind.st_mode)) return {};
    // Fails when nobody reads, and then the writes fail too.
    const int reopened = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return {.descriptor = reopened >= 0 ? reopened : STDERR_FILENO, .isPipe = true};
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
    static const Output output = openOutput();
    std::array<char, 1024> text;
    const size_t kept = std::min(line.size(), text.size() - prefix.size() - 1);
    std::memcpy(text.data(), prefix.data(), prefix.size());
    std::memcpy(text.data() + prefix.size(), line.data(), kept);
    const size_t size = prefix.size() + kept + 1;
    text[size - 1] = '\n';
    // One write, so that lines from several threads do not mix; what it cannot take at once is lost.
    const int saved = errno;
    if (output.isSocket) {
        [[maybe_unused]] const auto sent = send(output.descriptor, text.data(), size, MSG_DONTWAIT | MSG_NOSIGNAL);
    } else if (output.isPipe) {
        writeToPipe(output.descriptor, text.data(), size);
    } else {
        [[maybe_unused]] const auto written = write(output.descriptor, text.data(), size);
    }
    errno = saved;
}

}  // namespace kestal::server
