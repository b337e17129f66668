// The bytes of a request to the local server as they come over a connection, in pieces. The input is a run of pieces,
// each a 16-bit little-endian length, a 16-bit little-endian count and that many bytes, which arrive the count
// (and one) times over in a single read; a piece cut short by the input's end is what is left of it. So one byte at a
// time, the whole at once and requests up to the caps and past them are all within reach of short inputs.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Downloads.h"
#include "Incoming.h"

using kestal::server::Asked;
using kestal::server::Incoming;
using Progress = Incoming::Progress;

namespace {

/// Well past both caps together, so that every refusal is reached, and no further.
constexpr size_t mostBytes = Incoming::maxHeadBytes + 3 * Incoming::maxBodyBytes;
constexpr size_t pieceHeader = 4;
constexpr std::string_view blankLine = "\r\n\r\n";

void require(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string> piecesOf(const std::uint8_t* data, size_t size) {
    std::vector<std::string> pieces;
    size_t total = 0;
    for (size_t at = 0; at < size && total < mostBytes;) {
        const size_t length = at + 2 <= size ? data[at] | data[at + 1] << 8 : 0;
        const size_t times = at + pieceHeader <= size ? (data[at + 2] | data[at + 3] << 8) + 1 : 1;
        at = std::min(at + pieceHeader, size);
        const std::string_view bytes(reinterpret_cast<const char*>(data) + at, std::min(length, size - at));
        at += bytes.size();
        std::string piece;
        for (size_t time = 0; time < times && total + piece.size() < mostBytes; ++time) piece += bytes;
        total += piece.size();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

struct Verdict {
    Progress progress = Progress::partial;
    std::string request;
    bool wishedToContinue = false;
};

/// Feeds the pieces one by one and checks what holds at every step.
Verdict feed(const std::vector<std::string>& pieces) {
    Incoming incoming;
    Verdict verdict;
    size_t given = 0;
    for (const auto& piece : pieces) {
        const auto before = verdict.progress;
        const auto progress = incoming.add(piece);
        given += piece.size();
        // A verdict, once given, is final.
        require(before == Progress::partial || progress == before);
        verdict.progress = progress;
        require(incoming.hasBegun() == (given > 0));
        const bool wishes = incoming.takeWishToContinue();
        // Only a request that is still to come asks for more, and only once.
        require(!wishes || progress == Progress::partial);
        require(!(wishes && verdict.wishedToContinue));
        require(!incoming.takeWishToContinue());
        verdict.wishedToContinue = verdict.wishedToContinue || wishes;
    }
    verdict.request = incoming.take();
    require(verdict.request.size() <= given);
    if (verdict.progress == Progress::whole) {
        const auto blank = verdict.request.find(blankLine);
        require(blank != std::string::npos);
        const size_t headEnd = blank + blankLine.size();
        require(headEnd <= Incoming::maxHeadBytes);
        require(verdict.request.size() - headEnd <= 2 * Incoming::maxBodyBytes);
    }
    return verdict;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = piecesOf(data, size);
    const auto split = feed(pieces);
    std::string all;
    for (const auto& piece : pieces) all += piece;
    const auto whole = feed({all});
    // However the bytes come, the request is the same.
    require(split.progress == whole.progress);
    if (whole.progress == Progress::whole) {
        require(split.request == whole.request);
        // What the handlers' library is handed of it has lost its Range lines at the most.
        const auto routed = kestal::server::withoutRange(whole.request);
        require(routed.size() <= whole.request.size() && kestal::server::withoutRange(routed) == routed);
    }
    // Whatever a Range says, a span lies within the file.
    const auto rangeAt = all.find("Range:");
    const auto range = rangeAt == all.npos
                           ? std::string_view(all)
                           : std::string_view(all).substr(rangeAt + 6, all.find('\r', rangeAt) - rangeAt - 6);
    for (const off_t fileSize : {0, 1, 4096}) {
        const auto asked = kestal::server::askedOf(range, fileSize);
        if (asked.kind == Asked::Kind::span)
            require(0 <= asked.first && asked.first <= asked.last && asked.last < fileSize);
    }
    return 0;
}
