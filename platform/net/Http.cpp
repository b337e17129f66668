#include "net/Http.h"

#include <stop_token>

#include "base/Workers.h"
#include "net/Transfer.h"

namespace kestal::http {
namespace {

Response postNow(const Request& request, std::stop_token stop) {
    return transfer(request, {.method = Method::post, .stop = std::move(stop)});
}

struct Client {
    Transport transport;
    /// One exchange after another, so that the server sees the player's actions in the order they were made. Its
    /// completions hold game objects, so they stay with it on the game's thread.
    workers::Lane exchanges{1};
    /// Breaks off what is under way at `shutDown`.
    std::stop_source stop;
};

Client& client = *new Client;

}  // namespace

void post(Request request, Completion completion) {
    const auto complete = [completion = std::move(completion)](const Response& response) {
        if (completion) completion(response);
    };
    if (client.transport) return client.transport(request, client.exchanges.await<Response>(complete));
    client.exchanges.run(
        [request = std::move(request), stop = client.stop.get_token()] { return postNow(request, stop); }, complete);
}

Response perform(const Request& request) { return postNow(request, {}); }

void setTransport(Transport transport) { client.transport = std::move(transport); }

int pendingCount() { return client.exchanges.undelivered(); }

void shutDown() {
    client.stop.request_stop();
    client.exchanges.cancelAndWait();
    client.stop = {};
}

}  // namespace kestal::http
