#include "net/Http.h"

#include <map>
#include <stop_token>

#include "base/MainThread.h"
#include "base/Workers.h"
#include "net/Transfer.h"

namespace kestal::http {
namespace {

Response postNow(const Request& request, std::stop_token stop) {
    return transfer(request, {.method = Method::post, .stop = std::move(stop)});
}

struct Client {
    /// Completions hold game objects, so they never leave the game's thread; the workers know only their numbers.
    std::map<std::uint64_t, Completion> pending;
    std::uint64_t lastNumber = 0;
    Transport transport;
    /// One exchange after another, so that the server sees the player's actions in the order they were made.
    workers::Lane exchanges{1};
    /// Breaks off what is under way at `shutDown`.
    std::stop_source stop;
};

Client& client = *new Client;

void completeNumber(std::uint64_t number, const Response& response) {
    if (const auto entry = client.pending.extract(number); entry && entry.mapped()) entry.mapped()(response);
}

}  // namespace

void post(Request request, Completion completion) {
    const auto number = ++client.lastNumber;
    client.pending[number] = std::move(completion);
    const auto complete = [number](const Response& response) { completeNumber(number, response); };
    if (client.transport) {
        return client.transport(request, [complete](const Response& response) {
            mainThread::post([complete, response] { complete(response); });
        });
    }
    client.exchanges.run(
        [request = std::move(request), stop = client.stop.get_token()] { return postNow(request, stop); }, complete);
}

Response perform(const Request& request) { return postNow(request, {}); }

void setTransport(Transport transport) { client.transport = std::move(transport); }

int pendingCount() { return static_cast<int>(client.pending.size()); }

void shutDown() {
    client.stop.request_stop();
    client.exchanges.cancelAndWait();
    client.stop = {};
    client.pending.clear();
}

}  // namespace kestal::http
