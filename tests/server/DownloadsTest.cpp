// The update packages as the program kestal-server sends them: a Range as HTTP has it, a whole answer however the
// player ends the request, and no wait on a file that is not a package.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <httplib.h>

#include <csignal>
#include <thread>

#include "server/Program.h"
#include "support/TempFolder.h"

namespace kestal::server::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto packagePath = "/KesLogin/updates/1.2.0.zip";

/// All that comes until the server closes, and the error that ended it, if any.
std::pair<std::string, int> readToTheEnd(int connection) {
    std::string heard;
    std::vector<char> bytes(1 << 16);
    for (;;) {
        const auto got = recv(connection, bytes.data(), bytes.size(), 0);
        if (got < 0) return {heard, errno};
        if (got == 0) return {heard, 0};
        heard.append(bytes.data(), got);
    }
}

class Downloads : public testing::Test {
protected:
    static constexpr size_t size = 20 << 20;

    Downloads() : package(writePackage()), server({"--port", "0", "--data-dir", folder.path()}) {
        std::signal(SIGPIPE, SIG_IGN);
    }

    /// Its bytes tell where they lie.
    std::string writePackage() const {
        std::string bytes(size, 0);
        for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 7 / 4096 + at % 251);
        fs::create_directories(folder / "updates");
        std::ofstream(folder / "updates/1.2.0.zip", std::ios::binary) << bytes;
        return bytes;
    }

    kestal::test::TempFolder folder;
    std::string package;
    Program server;
};

TEST_F(Downloads, ARangeIsReadOnlyForPackagesAndAsHttpHasIt) {
    struct Case {
        std::string range;
        int status;
        /// Of the package; {0, 0} for none.
        std::pair<size_t, size_t> span;
        std::string contentRange = "";
    };
    const Case cases[] = {
        {"bytes=10-19", 206, {10, 10}, fmt::format("bytes 10-19/{}", size)},
        {"bytes=-4", 206, {size - 4, 4}, fmt::format("bytes {}-{}/{}", size - 4, size - 1, size)},
        {"BYTES=5-", 206, {5, size - 5}, fmt::format("bytes 5-{}/{}", size - 1, size)},
        {"bytes= 0-1", 206, {0, 2}, fmt::format("bytes 0-1/{}", size)},
        // A last position past the end is the end.
        {"bytes=0-18446744073709551615", 206, {0, size}, fmt::format("bytes 0-{}/{}", size - 1, size)},
        {"bytes=-99999999999999999999", 206, {0, size}, fmt::format("bytes 0-{}/{}", size - 1, size)},
        {fmt::format("bytes={}-", size), 416, {0, 0}, fmt::format("bytes */{}", size)},
        {"bytes=99999999999999999999-", 416, {0, 0}, fmt::format("bytes */{}", size)},
        {"bytes=-0", 416, {0, 0}, fmt::format("bytes */{}", size)},
        // What cannot be read, or is in another unit, is let be.
        {"items=0-1", 200, {0, size}},
        {"bytes=5-2", 200, {0, size}},
        {"bytes=1-2x", 200, {0, size}},
        {"bytes=-", 200, {0, size}},
        {"bytes", 200, {0, size}},
        {"bytes=0-1,4-5", 200, {0, size}},
    };
    httplib::Client http(server.url());
    for (const auto& [range, status, span, contentRange] : cases) {
        SCOPED_TRACE(range);
        const auto answer = http.Get(packagePath, {{"Range", range}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status);
        EXPECT_TRUE(answer->body == package.substr(span.first, span.second)) << answer->body.size() << " bytes";
        EXPECT_EQ(answer->get_header_value("Content-Range"), contentRange);
        const auto head = http.Head(packagePath, {{"Range", range}});
        ASSERT_TRUE(head);
        EXPECT_EQ(head->status, status);
        EXPECT_EQ(head->get_header_value("Content-Range"), contentRange);
    }

    // Elsewhere it means nothing.
    for (const std::string range : {"bytes=0-3", "items=0-1", "bytes=5-2", "bytes=9999-"}) {
        SCOPED_TRACE(range);
        const auto version = http.Get("/KesLogin/update_check.jsp?version=1.2.0", {{"Range", range}});
        ASSERT_TRUE(version);
        EXPECT_EQ(version->status, 200);
        EXPECT_EQ(version->body, "1.2.0");
        const auto login = http.Post("/KesLogin/loginurl.php", {{"Range", range}}, "", "application/octet-stream");
        ASSERT_TRUE(login);
        EXPECT_EQ(login->status, 200);
        EXPECT_FALSE(login->has_header("Content-Range"));
    }
}

TEST_F(Downloads, BytesAfterTheRequestCostNoneOfTheAnswer) {
    const int connection = connectTo(server.port());
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: h\r\n\r\n", packagePath);
    ASSERT_EQ(send(connection, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
    // Once the server has read the request, and while the answer fills what the connection holds.
    std::this_thread::sleep_for(100ms);
    const std::string more = "and a few bytes more";
    ASSERT_EQ(send(connection, more.data(), more.size(), MSG_NOSIGNAL), ssize_t(more.size()));
    std::this_thread::sleep_for(200ms);
    const auto [answer, error] = readToTheEnd(connection);
    close(connection);
    EXPECT_EQ(error, 0) << std::strerror(error);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + package)) << answer.size() << " bytes";
}

TEST_F(Downloads, ANamedPipeIsNoPackageAndHoldsNobody) {
    ASSERT_EQ(mkfifo((folder / "updates/stuck.zip").c_str(), 0600), 0);
    // As many as there are workers, and more.
    std::vector<int> connections;
    for (int asking = 0; asking < 6; ++asking) {
        connections.push_back(connectTo(server.port()));
        const std::string request = "GET /KesLogin/updates/stuck.zip HTTP/1.1\r\nHost: h\r\n\r\n";
        send(connections.back(), request.data(), request.size(), MSG_NOSIGNAL);
    }
    for (const int connection : connections) {
        EXPECT_THAT(readToTheEnd(connection).first, testing::StartsWith("HTTP/1.1 404 Not Found\r\n"));
        close(connection);
    }
    httplib::Client http(server.url());
    http.set_read_timeout(2s);
    const auto version = http.Get("/KesLogin/update_check.jsp?version=1.2.0");
    ASSERT_TRUE(version) << "a player went unanswered";
    EXPECT_EQ(version->status, 200);
    EXPECT_TRUE(server.timeToEnd(SIGTERM, 2000ms)) << "SIGTERM did not end the server";
    // Whatever still waits on it is let go.
    close(open((folder / "updates/stuck.zip").c_str(), O_WRONLY | O_NONBLOCK));
}

}  // namespace
}  // namespace kestal::server::test
