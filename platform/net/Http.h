// The HTTP client. Requests leave one after another from a worker thread and complete on the game's thread.
// It speaks only http and https, verifies certificates, and bounds the size of an answer.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kestal::http {

constexpr std::size_t largestAnswer = 16 << 20;
constexpr std::chrono::seconds defaultReadTimeout{60};

struct Request {
    std::string url{};
    std::vector<std::string> headers{};  ///< Whole lines, without their line ends.
    std::string body{};
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds readTimeout{defaultReadTimeout};  ///< How long the server may stay silent.
    /// How long the whole exchange may last, however the server paces its answer; zero sets no bound.
    std::chrono::seconds deadline{0};
};

struct Response {
    int status = 0;   ///< 0 when no server answered.
    bool ok = false;  ///< The whole answer arrived, with a 2xx status.
    std::string headers{};
    std::string body{};
    std::string error{};
};

using Completion = std::function<void(const Response&)>;

/// Returns at once; `completion` runs at the start of a later frame. Game's thread only.
void post(Request request, Completion completion);

/// POSTs on the calling thread, over the network whatever the transport.
Response perform(const Request& request);

/// Stands in for the network. It is called inside `post` and may call `answer` at once, later or never.
using Transport = std::function<void(const Request& request, Completion answer)>;

/// An empty function goes back to the network.
void setTransport(Transport transport);

/// The number of requests whose completion has yet to run.
int pendingCount();

/// Breaks off what is under way and drops its completions.
void shutDown();

}  // namespace kestal::http
