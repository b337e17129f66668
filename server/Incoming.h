// A request as its bytes arrive over a connection: where its head and body end, and whether it has gone past what
// the server takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestal::server {

class Incoming {
public:
    /// The request line and header lines together.
    static constexpr size_t maxHeadBytes = 64 * 1024;
    /// As sent; a chunked body may spend as much again on its framing.
    static constexpr size_t maxBodyBytes = 64 * 1024;

    enum class Progress { partial, whole, malformed, headTooLarge, bodyTooLarge };

    /// Appends what has come since, and judges the request as it stands.
    Progress add(std::string_view bytes);

    bool hasBegun() const { return !bytes.empty(); }
    /// True once, when the head asks leave to send a body that has yet to come.
    bool takeWishToContinue();
    /// The whole request, as far as it goes, without that wish, which is answered already.
    std::string take();

private:
    Progress judgeHead();
    Progress judgeChunks();
    /// Whether a LF with no CR before it lies in [from, to).
    bool hasBareLineFeed(size_t from, size_t to) const;

    std::string bytes;
    /// Past the blank line, once it has come.
    size_t headEnd = 0;
    Progress progress = Progress::partial;

    bool isChunked = false;
    size_t contentLength = 0;
    bool wishesToContinue = false;

    /// Where the chunked body is read up to, what of the current chunk (with its line end) is still to come, and
    /// how many bytes of data came so far.
    size_t chunkCursor = 0;
    size_t chunkLeft = 0;
    size_t chunkData = 0;
    bool inTrailers = false;
};

}  // namespace kestal::server
