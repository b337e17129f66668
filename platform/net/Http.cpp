#include "net/Http.h"

#include <map>
#include <optional>
#include <thread>

#include "base/JobQueue.h"
#include "base/MainThread.h"
#include "net/Transfer.h"

namespace kestal::http {
namespace {

Response postNow(const Request& request, std::stop_token stop) {
    return transfer(request, {.method = Method::post, .stop = std::move(stop)});
}

/// Sends in order, so that the server sees the player's actions in the order they were made.
class Worker {
public:
    void add(Request request, Completion answer) { jobs.add({std::move(request), std::move(answer)}); }

private:
    struct Job {
        Request request;
        Completion answer;
    };

    JobQueue<Job> jobs;
    std::jthread thread{[this](const std::stop_token& stop) {
        while (const auto job = jobs.next(stop)) job->answer(postNow(job->request, stop));
    }};
};

struct Client {
    /// Completions hold game objects, so they never leave the game's thread; the worker knows only their numbers.
    std::map<std::uint64_t, Completion> pending;
    std::uint64_t lastNumber = 0;
    Transport transport;
    std::optional<Worker> worker;
};

Client& client = *new Client;

void complete(std::uint64_t number, const Response& response) {
    if (const auto entry = client.pending.extract(number); entry && entry.mapped()) entry.mapped()(response);
}

}  // namespace

void post(Request request, Completion completion) {
    const auto number = ++client.lastNumber;
    client.pending[number] = std::move(completion);
    const auto answer = [number](const Response& response) {
        mainThread::post([number, response] { complete(number, response); });
    };
    if (client.transport) return client.transport(request, answer);
    if (!client.worker) client.worker.emplace();
    client.worker->add(std::move(request), answer);
}

Response perform(const Request& request) { return postNow(request, {}); }

void setTransport(Transport transport) { client.transport = std::move(transport); }

int pendingCount() { return static_cast<int>(client.pending.size()); }

void shutDown() {
    client.worker.reset();
    client.pending.clear();
}

}  // namespace kestal::http
