// The program kestal-server against connections that send slowly, say nothing, flood it with header lines or come
// all at once: a normal player is answered at once throughout, the bad ones are cut off, and memory stays small.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "server/Program.h"
#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Longer than a player waits for an answer on the busiest machine, and well short of the seconds for which a
/// peer that held a worker, or a server that stopped accepting, would keep him waiting. How soon he is answered is
/// for the benchmark.
constexpr auto normalWorst = 1s;
/// What a player's request costs the server in memory at the most, in kB, with room for the checked build's
/// bookkeeping of what it frees.
constexpr long memoryRoom = 64 * 1024;
/// A flooding connection stops at that many bytes of header lines, if nothing stops it earlier.
constexpr size_t floodBytes = 32 << 20;
constexpr size_t floodLine = 8 * 1024;
constexpr auto startOfRequest = "POST /KesLogin/loginurl.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";

/// How the request to check for updates travels, which any player sends first.
std::string checkForUpdates() {
    Req15007CheckUpdateInfo request;
    request.set_version("1.1.0");
    MsgPackage package;
    package.set_msgcode(15007);
    package.set_byte(request.SerializeAsString());
    return package.SerializeAsString();
}

/// Each of its requests on a new connection, one after another for that long, and at least one; returns the longest
/// wait.
Clock::duration servePlayerFor(int port, Clock::duration duration) {
    const auto body = checkForUpdates();
    Clock::duration worst{};
    const auto end = Clock::now() + duration;
    do {
        httplib::Client http("127.0.0.1", port);
        http.set_connection_timeout(3s);
        http.set_read_timeout(3s);
        const auto sent = Clock::now();
        const auto response = http.Post("/KesLogin/loginurl.php", body, "application/octet-stream");
        worst = std::max(worst, Clock::now() - sent);
        if (!response || response->status != 200) {
            ADD_FAILURE() << "a normal request went unanswered";
            break;
        }
        std::this_thread::sleep_for(10ms);
    } while (Clock::now() < end);
    return worst;
}

/// Connections that behave as a bad client's would, driven on a thread of their own until they end or are cut off.
class Attack {
public:
    enum class Kind {
        /// Sends the start of a request and then a header line every second, each soon enough for a read to go on.
        slow,
        /// Opens the connection and sends nothing.
        silent,
        /// Sends header lines as fast as they are taken, until an answer comes or `floodBytes` are sent, and then the
        /// end of the request.
        flood
    };

    Attack(int port, Kind kind, int count) : kind(kind) {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        for (int index = 0; index < count; ++index) {
            auto& connection = connections.emplace_back();
            connection.socket = socket(AF_INET, SOCK_STREAM, 0);
            EXPECT_EQ(connect(connection.socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
            if (kind != Kind::silent) sendAll(connection, startOfRequest);
        }
        driver = std::thread([this] { drive(); });
    }
    Attack(const Attack&) = delete;
    ~Attack() {
        stopped = true;
        driver.join();
        for (const auto& connection : connections) close(connection.socket);
    }

    /// Waits until the server has closed every connection, for no longer than that.
    bool allCutOffWithin(Clock::duration patience) const {
        for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            if (cutOff == static_cast<int>(connections.size())) return true;
        }
        return false;
    }

    /// The first line that the server said on each connection that it has closed; call only once all are.
    std::vector<std::string> answers() const {
        std::vector<std::string> lines;
        for (const auto& connection : connections)
            lines.push_back(connection.heard.substr(0, connection.heard.find('\r')));
        return lines;
    }

private:
    struct Connection {
        int socket = -1;
        size_t sent = 0;
        std::string heard;
        bool isClosed = false;
    };

    static void sendAll(Connection& connection, std::string_view bytes) {
        for (size_t at = 0; at < bytes.size();) {
            const auto sent = send(connection.socket, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (sent <= 0) return;
            at += sent;
            connection.sent += sent;
        }
    }

    void drive() {
        const std::string line = "X-Flood: " + std::string(floodLine - 11, 'a') + "\r\n";
        auto nextLine = Clock::now() + 1s;
        for (int lines = 0; !stopped && cutOff < static_cast<int>(connections.size());) {
            std::vector<pollfd> watched;
            for (const auto& connection : connections) {
                const bool floods = kind == Kind::flood && connection.heard.empty() && connection.sent < floodBytes;
                watched.push_back({connection.isClosed ? -1 : connection.socket,
                                   static_cast<short>(POLLIN | (floods ? POLLOUT : 0)), 0});
            }
            poll(watched.data(), watched.size(), 10);
            for (size_t index = 0; index < watched.size(); ++index) {
                auto& connection = connections[index];
                if (watched[index].revents & (POLLIN | POLLHUP | POLLERR)) hear(connection);
                if (!connection.isClosed && (watched[index].revents & POLLOUT)) {
                    const auto sent = send(connection.socket, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (sent > 0) connection.sent += sent;
                    if (connection.sent >= floodBytes) sendAll(connection, "Content-Length: 0\r\n\r\n");
                }
            }
            if (kind != Kind::slow || Clock::now() < nextLine) continue;
            nextLine += 1s;
            const auto header = fmt::format("X-Slow-{}: a\r\n", ++lines);
            for (auto& connection : connections) {
                if (!connection.isClosed) send(connection.socket, header.data(), header.size(), MSG_NOSIGNAL);
            }
        }
    }

    void hear(Connection& connection) {
        char bytes[4096];
        const auto got = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got > 0) {
            connection.heard.append(bytes, got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            connection.isClosed = true;
            ++cutOff;
        }
    }

    const Kind kind;
    std::vector<Connection> connections;
    std::atomic<bool> stopped = false;
    std::atomic<int> cutOff = 0;
    std::thread driver;
};

class HostileClients : public testing::Test {
protected:
    HostileClients() : server({"--port", "0", "--data-dir", folder.path()}) {
        std::signal(SIGPIPE, SIG_IGN);
        servePlayerFor(server.port(), 0s);
        memoryAtStart = server.memoryNow();
    }

    void expectMemoryKeptSmall() const {
        EXPECT_LT(server.peakMemory() - memoryAtStart, memoryRoom) << "kB more than at the start";
    }

    const kestal::test::TempFolder folder;
    Program server;
    long memoryAtStart = 0;
};

TEST_F(HostileClients, SlowAndSilentConnectionsWaitNoPlayerAndAreCutOff) {
    for (const auto kind : {Attack::Kind::slow, Attack::Kind::silent}) {
        SCOPED_TRACE(kind == Attack::Kind::slow ? "slow" : "silent");
        // Several times as many as the workers of the server.
        const Attack attack(server.port(), kind, 100);
        EXPECT_LT(servePlayerFor(server.port(), 3s), normalWorst);
        // The deadline of a few seconds from the first byte, or the limit on saying nothing at all.
        EXPECT_TRUE(attack.allCutOffWithin(10s));
    }
    expectMemoryKeptSmall();
}

TEST_F(HostileClients, AFloodOfHeaderLinesIsRefusedEarly) {
    const Attack attack(server.port(), Attack::Kind::flood, 4);
    EXPECT_LT(servePlayerFor(server.port(), 2s), normalWorst);
    ASSERT_TRUE(attack.allCutOffWithin(10s));
    for (const auto& answer : attack.answers()) EXPECT_EQ(answer, "HTTP/1.1 431 Request Header Fields Too Large");
    expectMemoryKeptSmall();
}

TEST_F(HostileClients, ABurstOfPlayersIsAnsweredAtOnce) {
    constexpr int players = 400;
    // Well short of the second after which a connection that found no room in the queue tries again.
    constexpr auto longest = 800ms;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port()), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const std::string request = "GET /KesLogin/update_check.jsp?version=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    std::vector<pollfd> connections;
    const auto started = Clock::now();
    for (int index = 0; index < players; ++index) {
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
        connections.push_back({connection, POLLOUT, 0});
    }
    int answered = 0;
    while (answered < players && Clock::now() - started < 3 * longest) {
        poll(connections.data(), connections.size(), 10);
        for (auto& connection : connections) {
            if (connection.revents & POLLOUT) {
                EXPECT_EQ(send(connection.fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
                connection.events = POLLIN;
            } else if (connection.revents & (POLLIN | POLLHUP | POLLERR)) {
                char answer[512];
                EXPECT_GT(recv(connection.fd, answer, sizeof answer, 0), 0);
                connection.events = 0;
                ++answered;
            }
        }
    }
    const auto took = Clock::now() - started;
    for (const auto& connection : connections) close(connection.fd);
    EXPECT_EQ(answered, players);
    EXPECT_LT(took, longest);
}

TEST_F(HostileClients, EndsAtOnceWhateverIsConnected) {
    const Attack slow(server.port(), Attack::Kind::slow, 20);
    const Attack silent(server.port(), Attack::Kind::silent, 20);
    // The attacks are under way.
    std::this_thread::sleep_for(500ms);
    const auto took = server.timeToEnd(SIGTERM, 3s);
    ASSERT_TRUE(took);
    EXPECT_LT(*took, 1s);
}

}  // namespace
}  // namespace kestal::server::test
