// Where a request ends, judged as the handlers' library will read it: the first Content-Length or Transfer-Encoding
// counts, names in any case, and a request with neither has no body.
#include "Incoming.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ranges>
#include <utility>
#include <vector>

#include "Words.h"

namespace kestal::server {
namespace {

constexpr std::string_view blankLine = "\r\n\r\n";

/// What a value leaves at its end.
constexpr std::string_view afterValue = " \t\r\n";

/// At least one digit, and nothing but spaces after the digits.
template <class Number>
bool parse(std::string_view text, Number& number, int base) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && stop != text.data() &&
           trimmed({stop, text.data() + text.size()}, afterValue).empty();
}

}  // namespace

Incoming::Progress Incoming::add(std::string_view more) {
    if (progress != Progress::partial) return progress;
    const size_t searchFrom = bytes.size() < blankLine.size() ? 0 : bytes.size() - (blankLine.size() - 1);
    const size_t cameBefore = bytes.size();
    bytes.append(more);
    if (headEnd == 0) {
        const auto blank = bytes.find(blankLine, searchFrom);
        // A line that ends in a bare LF would never end the head, and the request would wait for its deadline. Only
        // what lies within the head's limit counts, as it would one byte at a time.
        const size_t headSoFar = std::min({blank, bytes.size(), maxHeadBytes + 1});
        if (hasBareLineFeed(cameBefore, headSoFar)) return progress = Progress::malformed;
        if (blank == bytes.npos) return progress = bytes.size() > maxHeadBytes ? Progress::headTooLarge : progress;
        headEnd = blank + blankLine.size();
        if (headEnd > maxHeadBytes) return progress = Progress::headTooLarge;
        progress = judgeHead();
        if (progress != Progress::partial) return progress;
        chunkCursor = headEnd;
    }
    if (isChunked) return progress = judgeChunks();
    if (bytes.size() - headEnd < contentLength) return progress;
    bytes.resize(headEnd + contentLength);
    return progress = Progress::whole;
}

Incoming::Progress Incoming::judgeHead() {
    bool sawLength = false;
    bool sawEncoding = false;
    // Spans of the wishes to continue, which are answered here rather than by the handlers' library.
    std::vector<std::pair<size_t, size_t>> wishes;
    for (size_t at = bytes.find(lineEnd) + lineEnd.size(); at < headEnd - lineEnd.size();) {
        const size_t end = bytes.find(lineEnd, at);
        const std::string_view line(bytes.data() + at, end - at);
        const auto colon = line.find(':');
        if (colon != line.npos) {
            const auto name = line.substr(0, colon);
            const auto value = trimmed(line.substr(colon + 1), afterValue);
            if (sameWord(name, "Content-Length") && !std::exchange(sawLength, true)) {
                if (!parse(value, contentLength, 10)) return Progress::malformed;
            } else if (sameWord(name, "Transfer-Encoding") && !std::exchange(sawEncoding, true)) {
                isChunked = sameWord(value, "chunked");
            } else if (sameWord(name, "Expect") && sameWord(value, "100-continue")) {
                wishes.emplace_back(at, end + lineEnd.size() - at);
            }
        }
        at = end + lineEnd.size();
    }
    for (const auto& [at, size] : wishes | std::views::reverse) {
        bytes.erase(at, size);
        headEnd -= size;
    }
    if (!isChunked && contentLength > maxBodyBytes) return Progress::bodyTooLarge;
    wishesToContinue = !wishes.empty() && (isChunked || contentLength > 0);
    return Progress::partial;
}

Incoming::Progress Incoming::judgeChunks() {
    // Only the body's share is read, however much has come at once, so that a request that needs more is refused
    // whether it came in one read or in many.
    const size_t shareEnd = headEnd + 2 * maxBodyBytes;
    const std::string_view share(bytes.data(), std::min(bytes.size(), shareEnd));
    const auto partialOrTooLarge = [&] { return bytes.size() > shareEnd ? Progress::bodyTooLarge : Progress::partial; };
    for (;;) {
        if (chunkLeft > 0) {
            if (share.size() - chunkCursor < chunkLeft) return partialOrTooLarge();
            chunkCursor += std::exchange(chunkLeft, 0);
            if (bytes.compare(chunkCursor - lineEnd.size(), lineEnd.size(), lineEnd) != 0) return Progress::malformed;
            continue;
        }
        // Every line of the framing ends in CR LF; a bare LF ends none, and refuses the request at once.
        const auto lineFeed = share.find('\n', chunkCursor);
        if (lineFeed == share.npos) return partialOrTooLarge();
        if (lineFeed == chunkCursor || bytes[lineFeed - 1] != '\r') return Progress::malformed;
        const size_t end = lineFeed - 1;
        const std::string_view line(bytes.data() + chunkCursor, end - chunkCursor);
        chunkCursor = end + lineEnd.size();
        if (inTrailers) {
            if (!line.empty()) continue;
            bytes.resize(chunkCursor);
            return Progress::whole;
        }
        size_t size = 0;
        if (!parse(line.substr(0, line.find(';')), size, 16)) return Progress::malformed;
        if (size > maxBodyBytes - chunkData) return Progress::bodyTooLarge;
        chunkData += size;
        inTrailers = size == 0;
        chunkLeft = size == 0 ? 0 : size + lineEnd.size();
    }
}

bool Incoming::hasBareLineFeed(size_t from, size_t to) const {
    for (size_t at = bytes.find('\n', from); at < to; at = bytes.find('\n', at + 1)) {
        if (at == 0 || bytes[at - 1] != '\r') return true;
    }
    return false;
}

bool Incoming::takeWishToContinue() { return progress == Progress::partial && std::exchange(wishesToContinue, false); }

std::string Incoming::take() { return std::move(bytes); }

}  // namespace kestal::server
