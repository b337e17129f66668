// Where the players' connections arrive. Each request is read whole, under a deadline from its first byte, before a
// worker answers it, so that a slow, silent or flooding connection keeps no other player waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kestal::server {

/// The addresses at both ends of a connection.
struct Ends {
    std::string remoteIp;
    int remotePort = 0;
    std::string localIp;
    int localPort = 0;
};

class Front {
public:
    /// Turns a whole request, as it came, into the whole answer, as it is to go out; empty closes the connection.
    /// Called on the workers, several at a time.
    using Answer = std::function<std::string(const std::string& request, const Ends& ends)>;

    /// Listens on 127.0.0.1 from here on; port 0 takes any free one. Throws std::runtime_error if it cannot.
    Front(int port, Answer answer);
    Front(const Front&) = delete;
    ~Front();

    int port() const;
    /// Answers on threads of its own from here on.
    void start();
    /// Closes every connection at once, without waiting for what is still to come or to go.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace kestal::server
