// One thread watches every connection and reads requests as their bytes come; only whole ones reach the workers, and
// their answers go out from the same thread, as fast as each player takes them.
#include "Front.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Incoming.h"
#include "Log.h"
#include "Status.h"

namespace kestal::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto loopback = "127.0.0.1";
/// From a request's first byte to its last.
constexpr auto requestDeadline = 5s;
/// From a connection's opening to the first byte of its request.
constexpr auto idleLimit = 5s;
/// For the player to take the whole answer, an update package as well.
constexpr auto answerDeadline = 30s;
/// After an answer, what still comes is read and dropped for so long: closing with bytes unread would reset the
/// connection, and the end of the answer still on its way would be lost.
constexpr auto lingerTime = 1s;
/// When the process has no descriptor left for a new connection, it is left in the queue for so long.
constexpr auto acceptPause = 100ms;
/// Room for a burst of several hundred players at once.
constexpr int backlog = 1024;
/// Only whole requests reach them, so a few suffice.
constexpr int workerCount = 4;
/// Reads of that size at a time, and no more of them for one connection before the others have their turn.
constexpr size_t readSize = 16 * 1024;
constexpr int readsInATurn = 8;
constexpr int eventsAtOnce = 64;
/// Descriptors kept for all but connections and the files that they are sent: the databases and their journals, the
/// log, the poller.
constexpr rlim_t otherDescriptors = 64;
/// At most so much of a file at a time, so that one player does not hold the others back.
constexpr size_t fileSendSize = 1 << 20;

constexpr std::string_view continueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";

std::string refusal(int code) {
    const char* reason = code == status::timedOut         ? "Request Timeout"
                         : code == status::tooLarge       ? "Payload Too Large"
                         : code == status::headerTooLarge ? "Request Header Fields Too Large"
                                                          : "Bad Request";
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", code, reason);
}

std::pair<std::string, int> address(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(address.sin_port)};
}

int made(int descriptor, const char* what) {
    if (descriptor < 0) throw std::runtime_error(fmt::format("cannot make {}: {}", what, std::strerror(errno)));
    return descriptor;
}

/// How many connections, with the files that they are sent, the process has room for.
size_t descriptorRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur > 2 * otherDescriptors ? limit.rlim_cur - otherDescriptors : limit.rlim_cur / 2;
}

struct Connection {
    enum class Stage { reading, working, writing, lingering };

    Stage stage = Stage::reading;
    Clock::time_point opened;
    Incoming request;
    Reply answer;
    /// Of its bytes, then of its file.
    size_t sent = 0;
    off_t sentOfFile = 0;
    uint32_t watched = 0;
    std::optional<Clock::time_point> deadline;
    Ends ends;
};

struct Job {
    int descriptor;
    std::string request;
    Ends ends;
};

struct Finished {
    int descriptor;
    Reply answer;
};

}  // namespace

struct Front::Parts {
    Parts(int wanted, Answer answer) : answer(std::move(answer)), room(descriptorRoom()) {
        try {
            listenOn(wanted);
        } catch (...) {
            closeAll();
            throw;
        }
    }

    void listenOn(int wanted) {
        listener = made(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "a socket");
        // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(wanted), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, loopback, &local.sin_addr);
        socklen_t size = sizeof local;
        if (bind(listener, reinterpret_cast<sockaddr*>(&local), size) != 0 || listen(listener, backlog) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", wanted, std::strerror(errno)));
        }
        port = ntohs(local.sin_port);
        poller = made(epoll_create1(EPOLL_CLOEXEC), "a poller");
        waker = made(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "an event");
        watchDescriptor(listener, EPOLLIN);
        watchDescriptor(waker, EPOLLIN);
    }

    ~Parts() { closeAll(); }

    void closeAll() {
        for (const auto& [descriptor, connection] : connections) close(descriptor);
        connections.clear();
        deadlines.clear();
        waiting.clear();
        filesOpen = 0;
        for (int* descriptor : {&waker, &poller, &listener}) {
            if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
        }
    }

    void watchDescriptor(int descriptor, uint32_t events) {
        epoll_event event{.events = events, .data = {.fd = descriptor}};
        epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &event);
    }

    /// No events at all takes it off the poller, which would otherwise still report a hang-up.
    void watch(int descriptor, Connection& connection, uint32_t events) {
        if (connection.watched == events) return;
        epoll_event event{.events = events, .data = {.fd = descriptor}};
        const int operation = events == 0 ? EPOLL_CTL_DEL : connection.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        epoll_ctl(poller, operation, descriptor, &event);
        connection.watched = events;
    }

    void setDeadline(int descriptor, Connection& connection, std::optional<Clock::time_point> deadline) {
        if (connection.deadline) deadlines.erase({*connection.deadline, descriptor});
        connection.deadline = deadline;
        if (deadline) deadlines.emplace(*deadline, descriptor);
    }

    void run() {
        std::array<epoll_event, eventsAtOnce> events;
        while (!ending) {
            const int count = epoll_wait(poller, events.data(), eventsAtOnce, millisecondsToWait());
            for (int index = 0; index < count; ++index) {
                const int descriptor = events[index].data.fd;
                if (descriptor == listener) {
                    acceptAll();
                } else if (descriptor == waker) {
                    uint64_t wakes = 0;
                    [[maybe_unused]] const auto got = read(waker, &wakes, sizeof wakes);
                    sendFinished();
                } else if (const auto found = connections.find(descriptor); found != connections.end()) {
                    serve(descriptor, found->second);
                }
            }
            const auto now = Clock::now();
            while (!deadlines.empty() && deadlines.begin()->first <= now) expire(deadlines.begin()->second);
            if (acceptsAgainAt && *acceptsAgainAt <= now) {
                acceptsAgainAt.reset();
                watchDescriptor(listener, EPOLLIN);
            }
        }
    }

    int millisecondsToWait() const {
        std::optional<Clock::time_point> next = acceptsAgainAt;
        if (!deadlines.empty() && (!next || deadlines.begin()->first < *next)) next = deadlines.begin()->first;
        if (!next) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<int64_t>(left.count(), 0));
    }

    /// A new player comes before a connection that has long sent no whole request, when there is no room for both.
    bool makeRoom() {
        if (waiting.empty()) return false;
        end(waiting.begin()->second);
        return true;
    }

    void pauseAccepting() {
        // The queue stays readable, and the poller would report it again at once.
        epoll_ctl(poller, EPOLL_CTL_DEL, listener, nullptr);
        acceptsAgainAt = Clock::now() + acceptPause;
    }

    void acceptAll() {
        for (;;) {
            // Full, a waiting connection gives way, but only to somebody who has come; the descriptors kept for the
            // rest have room for the newcomer until then.
            const bool full = connections.size() + filesOpen >= room;
            if (full && waiting.empty()) return pauseAccepting();
            sockaddr_in remote{};
            socklen_t size = sizeof remote;
            const int descriptor =
                accept4(listener, reinterpret_cast<sockaddr*>(&remote), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (descriptor < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE) {
                    if (makeRoom()) continue;
                    return pauseAccepting();
                }
                if (errno == ENOBUFS || errno == ENOMEM) pauseAccepting();
                return;
            }
            if (full) makeRoom();
            const int on = 1;
            setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            auto& connection = connections[descriptor];
            std::tie(connection.ends.remoteIp, connection.ends.remotePort) = address(remote);
            sockaddr_in local{};
            size = sizeof local;
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size);
            std::tie(connection.ends.localIp, connection.ends.localPort) = address(local);
            connection.opened = Clock::now();
            waiting.emplace(connection.opened, descriptor);
            watch(descriptor, connection, EPOLLIN);
            setDeadline(descriptor, connection, Clock::now() + idleLimit);
        }
    }

    void serve(int descriptor, Connection& connection) {
        switch (connection.stage) {
            case Connection::Stage::reading: return readRequest(descriptor, connection);
            case Connection::Stage::writing: return sendAnswer(descriptor, connection);
            case Connection::Stage::lingering: return dropWhatComes(descriptor, connection);
            case Connection::Stage::working: return;
        }
    }

    void readRequest(int descriptor, Connection& connection) {
        std::array<char, readSize> bytes;
        for (int turn = 0; turn < readsInATurn; ++turn) {
            const ssize_t got = recv(descriptor, bytes.data(), bytes.size(), 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got < 0 && errno == EINTR) continue;
            // Gone, or half a request and nothing more to come.
            if (got <= 0) return end(descriptor);
            if (!connection.request.hasBegun()) setDeadline(descriptor, connection, Clock::now() + requestDeadline);
            switch (connection.request.add({bytes.data(), static_cast<size_t>(got)})) {
                case Incoming::Progress::partial: break;
                case Incoming::Progress::whole: return handOver(descriptor, connection);
                case Incoming::Progress::malformed: return refuse(descriptor, connection, status::badRequest);
                case Incoming::Progress::headTooLarge: return refuse(descriptor, connection, status::headerTooLarge);
                case Incoming::Progress::bodyTooLarge: return refuse(descriptor, connection, status::tooLarge);
            }
            if (connection.request.takeWishToContinue() &&
                send(descriptor, continueAnswer.data(), continueAnswer.size(), MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(continueAnswer.size())) {
                // A fresh connection has room for that much, so this one is broken.
                return end(descriptor);
            }
        }
    }

    void handOver(int descriptor, Connection& connection) {
        waiting.erase({connection.opened, descriptor});
        connection.stage = Connection::Stage::working;
        watch(descriptor, connection, 0);
        setDeadline(descriptor, connection, std::nullopt);
        {
            const std::lock_guard lock(mutex);
            jobs.push_back({descriptor, connection.request.take(), connection.ends});
        }
        jobsWaiting.notify_one();
    }

    void refuse(int descriptor, Connection& connection, int code) {
        waiting.erase({connection.opened, descriptor});
        startAnswer(descriptor, connection, refusal(code));
    }

    void startAnswer(int descriptor, Connection& connection, Reply answer) {
        connection.request = {};
        connection.answer = std::move(answer);
        if (connection.answer.file >= 0) ++filesOpen;
        connection.stage = Connection::Stage::writing;
        setDeadline(descriptor, connection, Clock::now() + answerDeadline);
        sendAnswer(descriptor, connection);
    }

    void sendAnswer(int descriptor, Connection& connection) {
        const auto& bytes = connection.answer.bytes;
        while (connection.sent < bytes.size()) {
            const ssize_t sent =
                send(descriptor, bytes.data() + connection.sent, bytes.size() - connection.sent, MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return watch(descriptor, connection, EPOLLOUT);
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) return end(descriptor);
            connection.sent += sent;
        }
        if (!sendFile(descriptor, connection)) return;
        if (connection.answer.file >= 0) --filesOpen;
        connection.answer = {};
        connection.stage = Connection::Stage::lingering;
        shutdown(descriptor, SHUT_WR);
        watch(descriptor, connection, EPOLLIN);
        setDeadline(descriptor, connection, Clock::now() + lingerTime);
    }

    /// True once the whole span is sent; a file cut shorter meanwhile ends the connection, as the length is said.
    bool sendFile(int descriptor, Connection& connection) {
        const auto& answer = connection.answer;
        for (int turn = 0; answer.file >= 0 && connection.sentOfFile < answer.length && turn < readsInATurn;) {
            off_t at = answer.offset + connection.sentOfFile;
            const auto left = static_cast<size_t>(answer.length - connection.sentOfFile);
            const ssize_t sent = sendfile(descriptor, answer.file, &at, std::min(left, fileSendSize));
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                watch(descriptor, connection, EPOLLOUT);
                return false;
            }
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) {
                end(descriptor);
                return false;
            }
            connection.sentOfFile += sent;
            ++turn;
        }
        if (answer.file < 0 || connection.sentOfFile == answer.length) return true;
        // Its turn is over; the poller reports it again while the player takes more.
        watch(descriptor, connection, EPOLLOUT);
        return false;
    }

    void dropWhatComes(int descriptor, Connection&) {
        std::array<char, readSize> bytes;
        for (int turn = 0; turn < readsInATurn; ++turn) {
            const ssize_t got = recv(descriptor, bytes.data(), bytes.size(), 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (got <= 0 && !(got < 0 && errno == EINTR)) return end(descriptor);
        }
    }

    void expire(int descriptor) {
        auto& connection = connections.at(descriptor);
        if (connection.stage == Connection::Stage::reading && connection.request.hasBegun()) {
            refuse(descriptor, connection, status::timedOut);
        } else {
            end(descriptor);
        }
    }

    void end(int descriptor) {
        auto& connection = connections.at(descriptor);
        setDeadline(descriptor, connection, std::nullopt);
        if (connection.stage == Connection::Stage::reading) waiting.erase({connection.opened, descriptor});
        if (connection.answer.file >= 0) --filesOpen;
        close(descriptor);
        connections.erase(descriptor);
    }

    void sendFinished() {
        std::vector<Finished> answers;
        {
            const std::lock_guard lock(mutex);
            answers.swap(finished);
        }
        for (auto& [descriptor, answer] : answers) {
            auto& connection = connections.at(descriptor);
            if (answer.bytes.empty()) {
                end(descriptor);
            } else {
                startAnswer(descriptor, connection, std::move(answer));
            }
        }
    }

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobsWaiting.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            Reply reply;
            try {
                reply = answer(job.request, job.ends);
            } catch (const std::exception& error) {
                say("{}", error.what());
            }
            {
                const std::lock_guard lock(mutex);
                finished.push_back({job.descriptor, std::move(reply)});
            }
            const uint64_t wake = 1;
            [[maybe_unused]] const auto put = write(waker, &wake, sizeof wake);
        }
    }

    Answer answer;
    int port = 0;
    int listener = -1;
    int poller = -1;
    int waker = -1;
    std::optional<Clock::time_point> acceptsAgainAt;
    /// For connections and the files that they are sent.
    const size_t room;

    // Only the front's own thread touches these.
    std::unordered_map<int, Connection> connections;
    std::set<std::pair<Clock::time_point, int>> deadlines;
    /// Connections that have yet to send a whole request, the longest waiting first.
    std::set<std::pair<Clock::time_point, int>> waiting;
    size_t filesOpen = 0;

    std::mutex mutex;
    std::condition_variable jobsWaiting;
    std::deque<Job> jobs;
    std::vector<Finished> finished;
    bool stopping = false;

    std::atomic<bool> ending = false;
    std::thread front;
    std::vector<std::thread> workers;
};

Reply::Reply(Reply&& other) noexcept
    : bytes(std::move(other.bytes)), file(std::exchange(other.file, -1)), offset(other.offset), length(other.length) {}

Reply& Reply::operator=(Reply&& other) noexcept {
    if (this == &other) return *this;
    if (file >= 0) close(file);
    bytes = std::move(other.bytes);
    file = std::exchange(other.file, -1);
    offset = other.offset;
    length = other.length;
    return *this;
}

Reply::~Reply() {
    if (file >= 0) close(file);
}

Front::Front(int port, Answer answer) : parts(std::make_unique<Parts>(port, std::move(answer))) {}

Front::~Front() { stop(); }

int Front::port() const { return parts->port; }

void Front::start() {
    if (parts->front.joinable() || parts->listener < 0) return;
    try {
        parts->front = std::thread(&Parts::run, parts.get());
        for (int index = 0; index < workerCount; ++index) parts->workers.emplace_back(&Parts::work, parts.get());
    } catch (const std::system_error& error) {
        stop();
        throw std::runtime_error(fmt::format("cannot get the memory or the threads that it needs ({})", error.what()));
    }
}

void Front::stop() {
    if (!parts->front.joinable()) return;
    parts->ending = true;
    const uint64_t wake = 1;
    [[maybe_unused]] const auto put = write(parts->waker, &wake, sizeof wake);
    parts->front.join();
    {
        const std::lock_guard lock(parts->mutex);
        parts->stopping = true;
    }
    parts->jobsWaiting.notify_all();
    for (auto& worker : parts->workers) worker.join();
    parts->workers.clear();
    // Only now, when no worker can report to them any more.
    parts->closeAll();
}

}  // namespace kestal::server
