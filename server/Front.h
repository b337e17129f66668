// Where the players' connections arrive. Each request is read whole, under a deadline from its first byte, before a
// worker answers it, so that a slow, silent or flooding connection keeps no other player waiting.
#pragma once

#include <sys/types.h>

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

/// An answer as it is to go out: its bytes, then those of a span of a file, which the front reads as the player takes
/// them, so that a large file costs no memory.
struct Reply {
    Reply() = default;
    Reply(std::string bytes) : bytes(std::move(bytes)) {}
    Reply(Reply&& other) noexcept;
    Reply& operator=(Reply&& other) noexcept;
    ~Reply();

    /// Nothing at all closes the connection.
    std::string bytes;
    /// Owned, and closed with the reply; -1 for none.
    int file = -1;
    off_t offset = 0;
    off_t length = 0;
};

class Front {
public:
    /// Turns a whole request, as it came, into the whole answer. Called on the workers, several at a time.
    using Answer = std::function<Reply(const std::string& request, const Ends& ends)>;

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
