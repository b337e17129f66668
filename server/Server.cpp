// The HTTP side: the addresses, bounded bodies, the session cookie, and the listening thread.
#include "Server.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "Dispatcher.h"

namespace kestal::server {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr size_t maxBodyBytes = 64 * 1024;
constexpr std::string_view cookiePrefix = "JSESSIONID=";

namespace status {
constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int tooLarge = 413;
constexpr int serverError = 500;
}  // namespace status

using BodyHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

/// The library's own limit looks only at the declared length, which a chunked or compressed body gets round.
httplib::Server::HandlerWithContentReader withBoundedBody(BodyHandler handler) {
    return [handler](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        if (request.is_multipart_form_data()) {
            response.status = status::badRequest;
            return;
        }
        std::string body;
        if (read([&body](const char* bytes, size_t size) { return body.append(bytes, size).size() <= maxBodyBytes; })) {
            handler(request, body, response);
        } else if (body.size() > maxBodyBytes) {
            response.status = status::tooLarge;
        }
    };
}

std::string sessionCookie(const httplib::Request& request) {
    const auto cookies = request.get_header_value("Cookie");
    const auto found = cookies.find(cookiePrefix);
    if (found == cookies.npos) return {};
    const auto value = cookies.substr(found + cookiePrefix.size());
    return value.substr(0, value.find(';'));
}

/// The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void reportFailure(const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    response.status = status::serverError;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestal-server: {}\n", error.what());
    }
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : port(options.port), world(options), dispatcher(world) {
        http.set_socket_options(reuseAddressOnly);
        http.set_tcp_nodelay(true);
        // An idle connection would hold up stopping, and a new one costs next to nothing on loopback.
        http.set_keep_alive_max_count(1);
        http.set_payload_max_length(maxBodyBytes);
        http.set_exception_handler(reportFailure);

        for (const char* path : {R"(/KesLogin/loginurl\.php)", gamePath}) {
            http.Post(path, withBoundedBody(std::bind_front(&Parts::exchange, this)));
        }
        http.Post("/KesPay/paid", withBoundedBody(std::bind_front(&Parts::takePayment, this)));
        http.Get(R"(/KesLogin/update_check\.jsp)", std::bind_front(&Parts::tellVersion, this));
        http.set_mount_point(packagesPath, world.packages.folder());
    }

    void exchange(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        const auto reply = dispatcher.answer(body, sessionCookie(request));
        response.set_content(reply.body, "application/octet-stream");
        if (reply.newSession.empty()) return;
        response.set_header("Set-Cookie", fmt::format("{}{}; Path=/; HttpOnly", cookiePrefix, reply.newSession));
    }

    void takePayment(const httplib::Request&, const std::string& body, httplib::Response& response) {
        httplib::Request form;
        httplib::detail::parse_query_text(body, form.params);
        const bool accepted = world.transact(
            [&] { return recordPayment(world, form.get_param_value("order"), form.get_param_value("product")); });
        if (!accepted) response.status = status::badRequest;
    }

    void tellVersion(const httplib::Request& request, httplib::Response& response) const {
        const auto version = request.get_param_value("version");
        if (world.packages.has(version)) {
            response.set_content(version, "text/plain");
        } else {
            response.status = status::notFound;
        }
    }

    int port;
    World world;
    Dispatcher dispatcher;
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(options)) {}

Server::~Server() { stop(); }

void Server::start() {
    if (parts->listener.joinable()) return;
    const int wanted = parts->port;
    const int port = wanted == 0 ? parts->http.bind_to_any_port(loopback)
                                 : (parts->http.bind_to_port(loopback, wanted) ? wanted : -1);
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}: {}", wanted, std::strerror(errno)));
    parts->port = port;
    parts->world.rootUrl = fmt::format("http://{}:{}", loopback, port);

    parts->listenerEnded = false;
    parts->listener = std::thread([this] {
        parts->http.listen_after_bind();
        parts->listenerEnded = true;
    });
    // Until then the library would ignore a request to stop.
    while (!parts->http.is_running() && !parts->listenerEnded) std::this_thread::yield();
}

void Server::stop() {
    if (!parts->listener.joinable()) return;
    parts->http.stop();
    parts->listener.join();
}

std::string Server::rootUrl() const { return parts->world.rootUrl; }

void Server::addPlayer(const std::string& platformId, const std::string& roleName, const Edit& edit) {
    auto& world = parts->world;
    world.transact([&] {
        if (!createRole(world, accountOf(world, platformId), roleName)) {
            throw std::runtime_error("cannot create the role " + roleName);
        }
    });
    if (edit) editPlayer(roleName, edit);
}

void Server::editPlayer(const std::string& roleName, const Edit& edit) {
    auto& world = parts->world;
    world.transact([&] {
        const auto roleId = world.store.roleNamed(roleName);
        if (!roleId) throw std::runtime_error("no role is named " + roleName);
        Player player(world, world.store.loadRole(roleId));
        PlayerEditor editor(player);
        edit(editor);
        world.store.saveRole(player.state);
    });
}

}  // namespace kestal::server
