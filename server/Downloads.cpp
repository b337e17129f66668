// A package straight from its file. Opening never waits, whatever kind of file lies in the folder under the name,
// and only a plain file is sent.
#include "Downloads.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "Status.h"
#include "Words.h"

namespace kestal::server {
namespace {

// Answers a GET or HEAD for a file below one path, whole or in part. downloadAnswer reads the
// request line, opens the file and gives the Range value and the file's size to askedOf, whose
// verdict of whole file, span or nothing decides the status line and the offset and length in the
// Reply. withoutRange works apart from these and strips the Range header from a request. Offsets
// are signed, and the largest one also stands for an end that was not given.
constexpr off_t mostOffset = std::numeric_limits<off_t>::max();

/// The lines of the head after the request line, each without its line end.
std::vector<std::string_view> headerLines(std::string_view request) {
    // The views point into the request, which has to outlive them.
    std::vector<std::string_view> lines;
    size_t at = request.find(lineEnd);
    if (at == request.npos) return lines;
    for (at += lineEnd.size();;) {
        const size_t end = request.find(lineEnd, at);
        // An empty line, where `end` equals `at`, closes the head. A last line without its line
        // end is left out.
        if (end == request.npos || end == at) return lines;
        lines.push_back(request.substr(at, end - at));
        at = end + lineEnd.size();
    }
}

/// Whether a header line has that name; a folded line that goes on with the one before it has none.
bool isNamed(std::string_view line, std::string_view name) {
    const auto colon = line.find(':');
    return colon != line.npos && !line.starts_with(' ') && !line.starts_with('\t') &&
           sameWord(trimmed(line.substr(0, colon)), name);
}

/// Digits only; a number past what a file offset holds counts as the largest.
std::optional<off_t> position(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    off_t number = 0;
    for (const char digit : digits) {
        // The test comes before the multiplication, which could overflow. If the largest offset
        // were 127, then after 12 a digit 8 gives (127 - 8) / 10 = 11, less than 12, so 127 is
        // returned; a digit 7 gives 12 and passes.
        if (number > (mostOffset - (digit - '0')) / 10) return mostOffset;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// `more` goes in as it is, so it must be empty or whole header lines, each with its own line end.
Reply bare(int code, std::string_view reason, std::string_view more = {}) {
    return Reply(fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: 0\r\nConnection: close\r\n\r\n", code, reason, more));
}

}  // namespace

// A value that cannot be read gives the default Asked, which the caller treats as the whole file.
// Of 1000 bytes, "bytes=0-99" gives 0 to 99, "bytes=900-" gives 900 to 999, "bytes=-200" gives 800
// to 999, and "bytes=1000-" gives nothing.
Asked askedOf(std::string_view range, off_t size) {
    const auto equals = range.find('=');
    if (equals == range.npos || !sameWord(trimmed(range.substr(0, equals)), "bytes")) return {};
    // Empty elements of the list, and spaces around its commas, are let pass.
    std::vector<std::string_view> parts;
    for (auto rest = range.substr(equals + 1); !rest.empty();) {
        const auto comma = rest.find(',');
        if (const auto part = trimmed(rest.substr(0, comma)); !part.empty()) parts.push_back(part);
        rest = comma == rest.npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (parts.empty()) return {};
    std::vector<Asked> spans;
    for (const auto part : parts) {
        const auto dash = part.find('-');
        if (dash == part.npos) return {};
        const auto from = part.substr(0, dash);
        const auto to = part.substr(dash + 1);
        const auto first = from.empty() ? std::optional<off_t>(0) : position(from);
        // An open end becomes the largest offset, which the minimum below brings down to the
        // file's last byte.
        const auto last = to.empty() ? std::optional<off_t>(mostOffset) : position(to);
        if (!first || !last || (from.empty() && to.empty()) || (!from.empty() && *last < *first)) return {};
        // A count above the size is cut to it: "-5000" of 1000 bytes starts at 0. An empty file
        // has no last byte to name, so it gives nothing.
        if (from.empty()) {
            // The last so many bytes.
            spans.push_back(*last == 0 || size == 0 ? Asked{.kind = Asked::Kind::nothing}
                                                    : Asked{Asked::Kind::span, size - std::min(*last, size), size - 1});
        } else {
            spans.push_back(*first >= size ? Asked{.kind = Asked::Kind::nothing}
                                           : Asked{Asked::Kind::span, *first, std::min(*last, size - 1)});
        }
    }
    // Several parts are answered with the whole file, which costs no more than any other answer.
    if (spans.size() > 1) return {};
    return spans.front();
}

std::optional<Reply> downloadAnswer(const std::string& request, std::string_view path,
                                    const std::filesystem::path& folder) {
    const std::string_view requestLine(request.data(), std::min(request.find(lineEnd), request.size()));
    const auto firstSpace = requestLine.find(' ');
    // Without a first space, `firstSpace + 1` wraps to 0 and this search fails too; both results
    // are tested before use.
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == requestLine.npos || secondSpace == requestLine.npos) return std::nullopt;
    const auto method = requestLine.substr(0, firstSpace);
    auto target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    target = target.substr(0, target.find('?'));
    const bool isHead = method == "HEAD";
    // The slash is checked apart from the path, so that "/files" does not match "/files2/a.zip";
    // `path` must therefore not end in a slash. Null means that the request is not for a download.
    if ((!isHead && method != "GET") || !requestLine.substr(secondSpace + 1).starts_with("HTTP/1.") ||
        !target.starts_with(path) || target.substr(path.size(), 1) != "/") {
        return std::nullopt;
    }
    // Decoding comes after the query is cut off, so an encoded question mark stays in the name,
    // and before the checks below, so an encoded slash is seen by them. A plus sign stays a plus.
    const auto name = httplib::detail::decode_url(std::string(target.substr(path.size() + 1)), false);

    // Only the files in the folder itself, hidden ones aside.
    if (name.empty() || name.front() == '.' || name.find_first_of(std::string_view("/\0", 2)) != name.npos) {
        return bare(status::notFound, "Not Found");
    }
    Reply reply;
    // A named pipe would hold the opening until somebody writes to it.
    reply.file = open((folder / name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat file {};
    // The open descriptor is examined, not the name, which could point to another file by now.
    if (reply.file < 0 || fstat(reply.file, &file) != 0 || !S_ISREG(file.st_mode)) {
        return bare(status::notFound, "Not Found");
    }
    const off_t size = file.st_size;
    reply.length = size;
    std::string status = "200 OK";
    std::string range;
    const auto lines = headerLines(request);
    const auto rangeLine = std::ranges::find_if(lines, [](std::string_view line) { return isNamed(line, "Range"); });
    const auto asked =
        rangeLine == lines.end() ? Asked{} : askedOf(trimmed(rangeLine->substr(rangeLine->find(':') + 1)), size);
    if (asked.kind == Asked::Kind::nothing) {
        return bare(status::rangeNotSatisfiable, "Range Not Satisfiable",
                    fmt::format("Content-Range: bytes */{}\r\n", size));
    }
    if (asked.kind == Asked::Kind::span) {
        status = "206 Partial Content";
        range = fmt::format("Content-Range: bytes {}-{}/{}\r\n", asked.first, asked.last, size);
        reply.offset = asked.first;
        // Both ends are included: 0 to 99 is 100 bytes.
        reply.length = asked.last - asked.first + 1;
    }
    const auto type = name.ends_with(".zip") ? "application/zip" : "application/octet-stream";
    reply.bytes = fmt::format(
        "HTTP/1.1 {}\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: {}\r\n{}"
        "Content-Type: {}\r\n\r\n",
        status, reply.length, range, type);
    // HEAD keeps the Content-Length that GET would have, but the new Reply is built from the head
    // alone.
    if (isHead) reply = Reply(std::move(reply.bytes));
    return reply;
}

std::string withoutRange(std::string request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) return request;
    std::string kept;
    kept.reserve(request.size());
    size_t at = request.find(lineEnd) + lineEnd.size();
    kept.append(request, 0, at);
    bool dropping = false;
    // The bound lets the last header line through and stops at the empty line, which is appended
    // with the body at the end.
    while (at < headEnd + lineEnd.size()) {
        const size_t end = request.find(lineEnd, at) + lineEnd.size();
        const std::string_view line(request.data() + at, end - at - lineEnd.size());
        const bool folded = line.starts_with(' ') || line.starts_with('\t');
        // A folded line shares the fate of the header it continues.
        dropping = isNamed(line, "Range") || (folded && dropping);
        if (!dropping) kept.append(line).append(lineEnd);
        at = end;
    }
    if (kept.size() + (request.size() - at) == request.size()) return request;
    kept.append(request, at);
    return kept;
}

}  // namespace kestal::server
