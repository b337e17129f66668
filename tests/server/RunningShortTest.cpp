// The program kestal-server when the machine runs short: a full disk under its data and its log, large update
// packages that players ask for and do not read, more connections than it may open files, and requests that end
// their lines oddly. It goes on serving, within a few MB, and loses nothing that it acknowledged.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "server/Client.h"
#include "server/Program.h"
#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Longer than a player waits for an answer on the busiest machine, and well short of the seconds for which a
/// peer that held a worker, or a server that stopped accepting, would keep him waiting. How soon he is answered is
/// for the benchmark.
constexpr auto normalWorst = 1s;
/// What the server may grow by while it sends packages, in kB, with room for the checked build's bookkeeping.
constexpr long packagesRoom = 16 * 1024;
constexpr auto packagePath = "/KesLogin/updates/1.2.0.zip";

/// A package of that size, whose bytes tell where they lie.
std::string writePackage(const fs::path& dataDir, size_t size) {
    std::string bytes(size, 0);
    for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 7 / 4096 + at % 251);
    fs::create_directories(dataDir / "updates");
    std::ofstream(dataDir / "updates/1.2.0.zip", std::ios::binary) << bytes;
    return bytes;
}

/// Sends the request and reads the answer up to its blank line, and then as much of the body as asked.
std::string askRaw(int connection, std::string_view request, size_t bodyBytes = 0) {
    EXPECT_EQ(send(connection, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
    std::string heard;
    char bytes[4096];
    for (size_t headEnd = std::string::npos;;) {
        if (headEnd == std::string::npos && (headEnd = heard.find("\r\n\r\n")) != std::string::npos) headEnd += 4;
        if (headEnd != std::string::npos && heard.size() >= headEnd + bodyBytes) break;
        const size_t wanted = headEnd == std::string::npos ? sizeof bytes : headEnd + bodyBytes - heard.size();
        const auto got = recv(connection, bytes, std::min(sizeof bytes, wanted), 0);
        if (got <= 0) break;
        heard.append(bytes, got);
    }
    return heard;
}

/// How long a player waits for the answer to the check for updates, which any player sends first.
Clock::duration answerTime(int port) {
    httplib::Client http("127.0.0.1", port);
    http.set_connection_timeout(3s);
    http.set_read_timeout(3s);
    const auto sent = Clock::now();
    const auto response = http.Get("/KesLogin/update_check.jsp?version=1.1.0");
    const auto took = Clock::now() - sent;
    EXPECT_TRUE(response && response->status == 404) << "the player went unanswered";
    return response ? took : 1h;
}

/// Takes the disk away when the test ends, before its folder goes: first the small disk, then the folder's bind of
/// itself that it was mounted on, whose removal reaches wherever the bind itself did.
struct Unmounted {
    const fs::path& at;
    int layers = 0;
    ~Unmounted() {
        for (; layers > 0; --layers) umount2(at.c_str(), MNT_DETACH);
    }
};

/// With its log on `errors`, or on a pipe that the test does not read after the first line, which fills up.
void diskFull(const std::string& errors, int stepsWhileFull) {
    const kestal::test::TempFolder folder;
    // A disk of its own, seen only by this test's process and the server that it starts. It goes on a private bind
    // of the test's own folder rather than under a private "/", which is not a mount point in a chroot.
    const char* at = folder.path().c_str();
    if (unshare(CLONE_NEWNS) != 0 || mount(at, at, nullptr, MS_BIND, nullptr) != 0) {
        if (errno == EPERM)
            GTEST_SKIP() << "a small disk of its own takes root's right to mount, which is not given here";
        FAIL() << "the test's folder could not be bound to itself: " << std::strerror(errno);
    }
    Unmounted unmounted{folder.path(), 1};
    ASSERT_EQ(mount(nullptr, at, nullptr, MS_PRIVATE, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount("tmpfs", at, "tmpfs", 0, "size=3m"), 0) << std::strerror(errno);
    ++unmounted.layers;
    const std::vector<std::string> arguments{"--port", "0", "--data-dir", folder / "server"};
    auto server = std::make_unique<Program>(arguments, Surroundings{.errors = errors});
    Client client(server->url());
    client.send<Req1017PlatLogin>("plat: 'VT' userId: 'id' sessionId: 'id'");
    client.ask<Req1005RoleCreate, Res1006RoleCreate>("name: 'pressed'");
    for (int step = 1; step <= 5; ++step) client.send<Req1015DoneGuide>("guideDoneList: {}", step);

    {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(64 * 1024, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }
    for (int step = 100; step < 100 + stepsWhileFull; ++step) {
        Req1015DoneGuide request;
        request.add_guidedonelist(step);
        MsgPackage package;
        package.set_msgcode(1015);
        package.set_byte(request.SerializeAsString());
        httplib::Client http(server->url());
        http.set_read_timeout(3s);
        const auto response = http.Post("/KesGame/play", {{"Cookie", client.cookie}}, package.SerializeAsString(),
                                        "application/x-www-form-urlencoded");
        // The game shows its network alert for it.
        if (!response || response->status != 500) {
            FAIL() << "step " << step << " on a full disk: " << (response ? response->status : 0);
        }
    }
    ASSERT_TRUE(server->isRunning());

    fs::remove(folder / "filler");
    for (int step = 200; step < 205; ++step) client.send<Req1015DoneGuide>("guideDoneList: {}", step);
    EXPECT_EQ(server->end(SIGTERM), 0);
    server = std::make_unique<Program>(arguments);
    client.rootUrl = server->url();
    client.logIn("id");
    const auto& done = client.copy.guidedonelist();
    EXPECT_THAT(std::vector<int>(done.begin(), done.end()),
                testing::ElementsAre(1, 2, 3, 4, 5, 200, 201, 202, 203, 204));
}

/// A server whose updates folder holds one package of that size, once it answers.
struct ServingAPackage {
    explicit ServingAPackage(size_t size)
        : package(writePackage(folder.path(), size)), server({"--port", "0", "--data-dir", folder.path()}) {
        answerTime(server.port());
        memoryAtStart = server.memoryNow();
    }
    kestal::test::TempFolder folder;
    std::string package;
    Program server;
    long memoryAtStart = 0;
};

void unreadPackages() {
    constexpr int readers = 20;
    const ServingAPackage serving(20 << 20);
    const auto& [folder, package, server, memoryAtStart] = serving;

    // Each reads the head of the answer, which comes once the server has begun to send it, and no more.
    std::vector<int> connections;
    for (int reader = 0; reader < readers; ++reader) {
        connections.push_back(connectTo(server.port()));
        const auto head = askRaw(connections.back(), fmt::format("GET {} HTTP/1.1\r\nHost: h\r\n\r\n", packagePath));
        EXPECT_THAT(head, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    }
    EXPECT_LT(answerTime(server.port()), normalWorst);
    EXPECT_LT(server.peakMemory() - memoryAtStart, packagesRoom) << "kB more than at the start";

    // The game's updater takes it whole, as ever.
    httplib::Client http(server.url());
    const auto whole = http.Get(packagePath);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_TRUE(whole->body == package) << whole->body.size() << " bytes";
    for (const int connection : connections) close(connection);
}

void rangeOfManyParts() {
    constexpr size_t size = 1 << 20;
    const ServingAPackage serving(size);
    const auto& [folder, package, server, memoryAtStart] = serving;

    std::string parts = "bytes=0-";
    for (int part = 1; part < 1000; ++part) parts += ",0-";
    const int connection = connectTo(server.port());
    const auto answer =
        askRaw(connection, fmt::format("GET {} HTTP/1.1\r\nHost: h\r\nRange: {}\r\n\r\n", packagePath, parts), size);
    close(connection);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(answer, testing::HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", size)));
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + package));
    EXPECT_LT(server.peakMemory() - memoryAtStart, packagesRoom) << "kB more than at the start";

    // One part is the span that it names.
    httplib::Client http(server.url());
    const std::map<std::string, std::pair<int, std::string>> ranges{
        {"bytes=10-19", {206, package.substr(10, 10)}},
        {fmt::format("bytes={}-", size - 3), {206, package.substr(size - 3)}},
        {"bytes=-4", {206, package.substr(size - 4)}},
        {fmt::format("bytes={}-", size), {416, ""}}};
    for (const auto& [range, expected] : ranges) {
        SCOPED_TRACE(range);
        const auto part = http.Get(packagePath, {{"Range", range}});
        ASSERT_TRUE(part);
        EXPECT_EQ(part->status, expected.first);
        EXPECT_TRUE(part->body == expected.second);
    }
}

/// Raises the test's own limit on open files as far as it goes: false if that is short of `needed`.
bool mayOpenFiles(rlim_t needed) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < needed) return false;
    own.rlim_cur = own.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &own) == 0;
}

/// With as many idle connections as it may open files, and more.
void idleConnectionsPastTheLimit(const std::string& limits) {
    constexpr int idle = 1100;
    if (!mayOpenFiles(2 * idle)) GTEST_SKIP() << "the test may not open " << 2 * idle << " files";

    const kestal::test::TempFolder folder;
    Program server({"--port", "0", "--data-dir", folder.path()}, {.openFiles = limits});
    EXPECT_EQ(server.openFileLimit(), std::stol(limits.substr(limits.find(':') + 1))) << "the hard limit";
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port()), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::vector<int> connections;
    for (int index = 0; index < idle; ++index) {
        connections.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        connect(connections.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    std::this_thread::sleep_for(200ms);
    Clock::duration worst{};
    for (const auto end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
        worst = std::max(worst, answerTime(server.port()));
    }
    EXPECT_LT(worst, normalWorst);
    for (const int connection : connections) close(connection);
}

/// As many idle connections as there is room for keep their places until somebody else comes.
void idleConnectionsUpToTheRoom() {
    // What the server keeps of its open files for other than connections and the files that they are sent.
    constexpr int limit = 1024;
    constexpr int room = limit - 64;
    constexpr int newcomers = 5;
    if (!mayOpenFiles(2 * limit)) GTEST_SKIP() << "the test may not open " << 2 * limit << " files";

    const kestal::test::TempFolder folder;
    Program server({"--port", "0", "--data-dir", folder.path()}, {.openFiles = fmt::format("{0}:{0}", limit)});
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port()), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::vector<int> connections;
    const auto connectMore = [&](int count) {
        for (int index = 0; index < count; ++index) {
            connections.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            connect(connections.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
            // One at a time, as players come, so that each is accepted before the next.
            if (index % 64 == 63) std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(300ms);
    };
    const auto closedByTheServer = [&] {
        std::vector<size_t> closed;
        for (size_t index = 0; index < connections.size(); ++index) {
            char byte = 0;
            if (recv(connections[index], &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) closed.push_back(index);
        }
        return closed;
    };
    connectMore(room);
    EXPECT_THAT(closedByTheServer(), testing::IsEmpty()) << "closed with nobody new in the queue";
    connectMore(newcomers);
    EXPECT_THAT(closedByTheServer(), testing::ElementsAre(0, 1, 2, 3, 4)) << "the longest waiting give way";
    for (const int connection : connections) close(connection);
}

/// With no more threads to be had than its first few.
void tooFewThreads() {
    const kestal::test::TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    // The build may lie in a folder that only root can enter, such as root's home: the other user runs a copy.
    const fs::path built = KESTAL_SERVER, copy = folder / "kestal-server";
    fs::copy_file(built, copy);
    fs::create_directory(folder / "Resources");
    fs::copy_file(built.parent_path() / "Resources/KestalData.db", folder / "Resources/KestalData.db");
    // And so does the thread sanitizer, in the build that has it, read its suppressions from a copy.
    if (const char* options = std::getenv("TSAN_OPTIONS")) {
        std::string changed = options;
        if (const auto at = changed.find("suppressions="); at != std::string::npos) {
            const auto from = at + std::string_view("suppressions=").size();
            const auto end = std::min(changed.find(' ', from), changed.size());
            fs::copy_file(changed.substr(from, end - from), folder / "threads.supp");
            changed.replace(from, end - from, (folder / "threads.supp").string());
            setenv("TSAN_OPTIONS", changed.c_str(), 1);
        }
    }
    Program server({"--port", "0", "--data-dir", folder / "server"}, {.processes = 3, .executable = copy});
    EXPECT_EQ(server.firstLine,
              "kestal-server: cannot get the memory or the threads that it needs "
              "(Resource temporarily unavailable)");
    EXPECT_EQ(server.end(0), EXIT_FAILURE);
}

void bareLineFeeds() {
    const kestal::test::TempFolder folder;
    Program server({"--port", "0", "--data-dir", folder.path()});
    for (const std::string request : {"GET /KesLogin/update_check.jsp?version=0 HTTP/1.1\nHost: h\n\n",
                                      "POST /KesGame/play HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
                                      "2\nhi\n0\n\n"}) {
        SCOPED_TRACE(request);
        const int connection = connectTo(server.port());
        const auto sent = Clock::now();
        const auto answer = askRaw(connection, request);
        const auto took = Clock::now() - sent;
        close(connection);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400 Bad Request\r\n"));
        EXPECT_LT(took, 1s);
    }
}

struct Case {
    const char* name;
    std::function<void()> run;
};

const Case cases[] = {
    {"DiskFullUnderDataAndLog", [] { diskFull("/dev/full", 5); }},
    // Each failure is a line of about 80 bytes, and a pipe holds 64 kB.
    {"DiskFullUnderDataWithTheLogUnread", [] { diskFull("", 1000); }},
    {"TwentyUnreadPackages", unreadPackages},
    {"RangeOfAThousandParts", rangeOfManyParts},
    {"IdleConnectionsPastAHardLimit", [] { idleConnectionsPastTheLimit("1024:1024"); }},
    {"IdleConnectionsPastASoftLimit", [] { idleConnectionsPastTheLimit("1024:2048"); }},
    {"LinesEndingInABareLineFeed", bareLineFeeds},
    {"IdleConnectionsUpToTheRoom", idleConnectionsUpToTheRoom},
    {"TooFewThreads", tooFewThreads},
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class RunningShort : public testing::TestWithParam<Case> {};

TEST_P(RunningShort, ServesOnAndLosesNothing) {
    std::signal(SIGPIPE, SIG_IGN);
    GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(Cases, RunningShort, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace kestal::server::test
