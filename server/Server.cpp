// The HTTP side: the addresses, bounded bodies, the session cookie, and the requests that the front has read whole.
#include "Server.h"

#include <httplib.h>

#include "Dispatcher.h"
#include "Downloads.h"
#include "Front.h"
#include "Incoming.h"
#include "Log.h"
#include "Status.h"

namespace kestal::server {
namespace {

constexpr auto loopback = "127.0.0.1";
/// What the front lets through as sent is the bound of the body as read, too.
constexpr size_t maxBodyBytes = Incoming::maxBodyBytes;
// Shared by sessionCookie, which looks for it, and exchange, which sends it, so that a cookie set
// here is found again.
constexpr std::string_view cookiePrefix = "JSESSIONID=";

using BodyHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

/// The library's own limit looks only at the declared length, which a chunked or compressed body gets round.
httplib::Server::HandlerWithContentReader withBoundedBody(BodyHandler handler) {
    return [handler](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        // The reader takes a multipart form through another overload, part by part, so such a
        // request is refused before any of its body is read.
        if (request.is_multipart_form_data()) {
            response.status = status::badRequest;
            return;
        }
        std::string body;
        // Appends before it judges, so a body that is too long ends up longer than the limit. That
        // is how the branch below tells it from a read that failed for another reason, whose
        // status is left to the library. Exactly 65536 bytes still pass; one more stops the
        // reading.
        if (read([&body](const char* bytes, size_t size) { return body.append(bytes, size).size() <= maxBodyBytes; })) {
            handler(request, body, response);
        } else if (body.size() > maxBodyBytes) {
            response.status = status::tooLarge;
        }
    };
}

// From "a=1; JSESSIONID=abc; b=2" this takes "abc". When the cookie comes last there is no
// semicolon, and substr with npos keeps the rest. Without the cookie the result is empty.
std::string sessionCookie(const httplib::Request& request) {
    const auto cookies = request.get_header_value("Cookie");
    const auto found = cookies.find(cookiePrefix);
    if (found == cookies.npos) return {};
    const auto value = cookies.substr(found + cookiePrefix.size());
    return value.substr(0, value.find(';'));
}

/// Routes requests that the front has read whole, rather than listening on a socket of its own.
class Router : public httplib::Server {
public:
    using httplib::Server::process_request;
};

/// A whole request to read from, and the answer gathered for the front to send.
class Buffered final : public httplib::Stream {
public:
    // Keeps references and copies nothing, so the request, the ends and the answer must all
    // outlive the stream.
    Buffered(const std::string& request, const Ends& ends, std::string& answer)
        : request(request), ends(ends), answer(answer) {}

    bool is_readable() const override { return readUpTo < request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        // A request of 10 bytes read 4 at a time gives 4, 4, 2 and then 0, which tells the library
        // that the stream has ended.
        const size_t count = std::min(size, request.size() - readUpTo);
        std::copy_n(request.data() + readUpTo, count, bytes);
        readUpTo += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        // Memory takes everything at once, so the library never sees a partial write.
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        // There is no socket to ask, so the addresses are those that came with the request.
        ip = ends.remoteIp;
        port = ends.remotePort;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = ends.localIp;
        port = ends.localPort;
    }

    /// There is none to wait on.
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    const std::string& request;
    const Ends& ends;
    std::string& answer;
    size_t readUpTo = 0;
};

void reportFailure(const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    response.status = status::serverError;
    try {
        // Throwing it again is the way to get at the message, which goes to the log; the client
        // gets only the status.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        say("{}", error.what());
    }
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : port(options.port), world(options), dispatcher(world) {
        http.set_payload_max_length(maxBodyBytes);
        http.set_exception_handler(reportFailure);

        // The library reads a path as a regular expression, hence the escaped dot. The log-in and
        // the game share one handler. The handlers are bound to this object, so it must stay at
        // one address, which the unique_ptr in Server sees to.
        for (const char* path : {R"(/KesLogin/loginurl\.php)", gamePath}) {
            http.Post(path, withBoundedBody(std::bind_front(&Parts::exchange, this)));
        }
        http.Post("/KesPay/paid", withBoundedBody(std::bind_front(&Parts::takePayment, this)));
        http.Get(R"(/KesLogin/update_check\.jsp)", std::bind_front(&Parts::tellVersion, this));
    }

    /// One request to a connection: a new one costs next to nothing on loopback. The packages under `packagesPath`
    /// are answered here, from their files; the library serves the other routes, which take no Range.
    Reply answer(const std::string& request, const Ends& ends) {
        // An empty result means that the request is not for a package, and it goes on to the
        // library.
        if (auto download = downloadAnswer(request, packagesPath, world.packages.folder())) return std::move(*download);
        const auto routed = withoutRange(request);
        // The stream refers to both this string and the routed request, so they are declared
        // before it and live until the library is done.
        std::string answer;
        Buffered stream(routed, ends, answer);
        bool closed = true;
        http.process_request(stream, true, closed, {});
        return Reply(std::move(answer));
    }

    void exchange(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        const auto reply = dispatcher.answer(body, sessionCookie(request));
        response.set_content(reply.body, "application/octet-stream");
        // Without a new session no cookie is sent, and the client keeps the one it has.
        if (reply.newSession.empty()) return;
        response.set_header("Set-Cookie", fmt::format("{}{}; Path=/; HttpOnly", cookiePrefix, reply.newSession));
    }

    void takePayment(const httplib::Request&, const std::string& body, httplib::Response& response) {
        httplib::Request form;
        // The bounded reader has already taken the body, so the library has not filled in any form
        // fields. They are parsed here into a request that serves only to hold them; a field that
        // was not sent reads as empty text.
        httplib::detail::parse_query_text(body, form.params);
        const bool accepted = world.transact(
            [&] { return recordPayment(world, form.get_param_value("order"), form.get_param_value("product")); });
        if (!accepted) response.status = status::badRequest;
    }

    void tellVersion(const httplib::Request& request, httplib::Response& response) const {
        // A version that has a package is sent back as it came; any other is answered with 404.
        const auto version = request.get_param_value("version");
        if (world.packages.has(version)) {
            response.set_content(version, "text/plain");
        } else {
            response.status = status::notFound;
        }
    }

    int port;
    // Stands before the dispatcher because members are built in this order and the dispatcher is
    // given the world.
    World world;
    Dispatcher dispatcher;
    Router http;
    // Null while the server is stopped. Declared last, so that it is destroyed first: its callback
    // uses the members above.
    std::unique_ptr<Front> front;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(options)) {}

Server::~Server() { stop(); }

void Server::start() {
    if (parts->front) return;
    // The order matters. Making the front settles the port, which matters when 0 was asked for;
    // the port is then kept, so a later start after a stop asks for the same one. The root URL is
    // set before the front starts, since requests may be answered from then on. A second call
    // while running does nothing.
    parts->front = std::make_unique<Front>(parts->port, std::bind_front(&Parts::answer, parts.get()));
    parts->port = parts->front->port();
    parts->world.rootUrl = fmt::format("http://{}:{}", loopback, parts->port);
    parts->front->start();
}

void Server::stop() {
    if (!parts->front) return;
    // Only the front goes. The world stays, so players can still be added or edited, and start can
    // make a new front.
    parts->front->stop();
    parts->front.reset();
}

std::string Server::rootUrl() const { return parts->world.rootUrl; }

void Server::addPlayer(const std::string& platformId, const std::string& roleName, const Edit& edit) {
    auto& world = parts->world;
    // The role is made in a transaction of its own, and editPlayer then finds it by its name in a
    // second one.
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
        // The editor works on this Player by reference, so its changes are in player.state when
        // the role is saved below. An edit that throws skips that save.
        edit(editor);
        world.store.saveRole(player.state);
    });
}

}  // namespace kestal::server
