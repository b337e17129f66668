// Where a request that arrives in pieces ends, and which requests are refused before they are whole.
#include "Incoming.h"

#include <gmock/gmock.h>

namespace kestal::server::test {
namespace {

using Progress = Incoming::Progress;

struct Case {
    const char* what;
    std::string bytes;
    Progress progress;
    /// Of the whole request, when it is whole.
    std::string request = {};
};

std::string headerLines(size_t bytes) {
    std::string lines;
    while (lines.size() < bytes) lines += "X-Filler: " + std::string(100, 'f') + "\r\n";
    return lines;
}

std::string chunks(size_t count, size_t size) {
    std::string body;
    for (size_t index = 0; index < count; ++index) body += fmt::format("{:x}\r\n{}\r\n", size, std::string(size, 'c'));
    return body;
}

TEST(Incoming, FindsTheEndOfARequestFedAtOnceOrByteByByte) {
    const std::string post = "POST /KesGame/play HTTP/1.1\r\nHost: h\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const size_t cap = Incoming::maxBodyBytes;
    const std::vector<Case> cases{
        {"no body", "GET / HTTP/1.1\r\n\r\nGET /next", Progress::whole, "GET / HTTP/1.1\r\n\r\n"},
        {"a length", post + "content-length: 5\r\n\r\nhello and more", Progress::whole,
         post + "content-length: 5\r\n\r\nhello"},
        {"the first length counts", post + "Content-Length: 2\r\nContent-Length: 9\r\n\r\nhi", Progress::whole,
         post + "Content-Length: 2\r\nContent-Length: 9\r\n\r\nhi"},
        {"short of its length", post + "Content-Length: 6\r\n\r\nhello", Progress::partial},
        {"chunks and trailers", chunked + "5;x=y\r\nhello\r\n0\r\nTrailer: t\r\n\r\nafter", Progress::whole,
         chunked + "5;x=y\r\nhello\r\n0\r\nTrailer: t\r\n\r\n"},
        {"short of its last chunk", chunked + "5\r\nhello\r\n0\r\n", Progress::partial},
        {"a length that is no number", post + "Content-Length: 5x\r\n\r\nhello", Progress::malformed},
        {"a chunk size that is no number", chunked + "g\r\nhello\r\n0\r\n\r\n", Progress::malformed},
        {"a chunk longer than it says", chunked + "2\r\nhello\r\n0\r\n\r\n", Progress::malformed},
        {"lines that end in a bare LF", "GET / HTTP/1.1\nHost: h\n\n", Progress::malformed},
        {"one header line that ends in a bare LF", "GET / HTTP/1.1\r\nHost: h\n\r\n\r\n", Progress::malformed},
        {"chunk lines that end in a bare LF", chunked + "5\nhello\n0\n\n", Progress::malformed},
        {"a bare LF in a body", post + "Content-Length: 3\r\n\r\na\nb", Progress::whole,
         post + "Content-Length: 3\r\n\r\na\nb"},
        {"a head past its cap", post + headerLines(Incoming::maxHeadBytes), Progress::headTooLarge},
        {"a head past its cap that ends", post + headerLines(Incoming::maxHeadBytes) + "\r\n", Progress::headTooLarge},
        {"a length past the cap", post + fmt::format("Content-Length: {}\r\n\r\n", cap + 1), Progress::bodyTooLarge},
        {"the most that is taken", post + fmt::format("Content-Length: {}\r\n\r\n", cap) + std::string(cap, 'b'),
         Progress::whole, post + fmt::format("Content-Length: {}\r\n\r\n", cap) + std::string(cap, 'b')},
        {"chunks past the cap", chunked + chunks(2, cap / 2) + "1\r\nc\r\n0\r\n\r\n", Progress::bodyTooLarge},
        {"framing past its share", chunked + chunks(cap, 1), Progress::bodyTooLarge},
        {"framing past its share that ends", chunked + chunks(cap / 2, 1) + "0\r\n\r\n", Progress::bodyTooLarge},
    };
    for (const auto& [what, bytes, progress, request] : cases) {
        for (const size_t piece : {bytes.size(), size_t(1)}) {
            SCOPED_TRACE(fmt::format("{}, in pieces of {}", what, piece));
            Incoming incoming;
            Progress judged = Progress::partial;
            for (size_t at = 0; at < bytes.size() && judged == Progress::partial; at += piece) {
                judged = incoming.add(std::string_view(bytes).substr(at, piece));
            }
            EXPECT_EQ(judged, progress);
            if (progress == Progress::whole) {
                EXPECT_EQ(incoming.take(), request);
            }
        }
    }
}

TEST(Incoming, AnswersAWishToContinueOnceAndPassesOnTheRequestWithoutIt) {
    const std::string head = "POST /KesGame/play HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 2\r\n\r\n";
    Incoming waiting;
    EXPECT_EQ(waiting.add(head), Progress::partial);
    EXPECT_TRUE(waiting.takeWishToContinue());
    EXPECT_FALSE(waiting.takeWishToContinue());
    EXPECT_EQ(waiting.add("hi"), Progress::whole);
    EXPECT_EQ(waiting.take(), "POST /KesGame/play HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi");

    // With the body there already, or none to come, there is nothing to wait for.
    Incoming whole;
    EXPECT_EQ(whole.add(head + "hi"), Progress::whole);
    EXPECT_FALSE(whole.takeWishToContinue());
    Incoming bodiless;
    EXPECT_EQ(bodiless.add("GET / HTTP/1.1\r\nExpect: 100-continue\r\nX: y\r\n\r\n"), Progress::whole);
    EXPECT_FALSE(bodiless.takeWishToContinue());
    EXPECT_EQ(bodiless.take(), "GET / HTTP/1.1\r\nX: y\r\n\r\n");
}

}  // namespace
}  // namespace kestal::server::test
