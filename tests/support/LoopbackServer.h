// A real HTTP server on a free port of this machine, whose answers the test writes.
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace kestal::test {

/// Add the routes (`Get`, `Post`) before the first request. `Base` may be `httplib::SSLServer`.
template <class Base = httplib::Server>
class LoopbackServer : public Base {
public:
    template <class... Args>
    explicit LoopbackServer(Args... args) : Base(args...), port(this->bind_to_any_port("127.0.0.1")) {
        listener = std::jthread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override { this->stop(); }

    std::string url(std::string_view path) const {
        return fmt::format("{}://127.0.0.1:{}{}", std::is_same_v<Base, httplib::Server> ? "http" : "https", port, path);
    }

private:
    int port;
    std::jthread listener;
};

}  // namespace kestal::test
