// The program kestal-server: runs the local server until it is told to stop.
#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>

#include "Server.h"

namespace {

namespace fs = std::filesystem;
using kestal::server::Options;

constexpr int defaultPort = 18620;
constexpr auto usage = "usage: kestal-server [--port N] [--data-dir DIR]";

fs::path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "kestal/server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kestal/server";
}

int parsePort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) throw std::runtime_error("not a port: " + std::string(text));
    return port;
}

Options parseOptions(std::span<char*> arguments) {
    Options options{.dataDir = defaultDataDir(),
                    .staticDatabase = fs::read_symlink("/proc/self/exe").parent_path() / "Resources/KestalData.db",
                    .port = defaultPort};
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (arguments.size() < 2 || (name != "--port" && name != "--data-dir")) throw std::runtime_error(usage);
        if (name == "--port") options.port = parsePort(arguments[1]);
        if (name == "--data-dir") options.dataDir = arguments[1];
    }
    return options;
}

/// The soft limit on open files is often a small fraction of the hard one, and every connection takes a file.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int count, char** arguments) try {
    // Blocked before any thread starts, so that only sigwait below ever sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A player gone before his answer is whole, or a log that nobody reads, ends a write and not the server.
    std::signal(SIGPIPE, SIG_IGN);
    raiseOpenFileLimit();

    kestal::server::Server server(parseOptions(std::span(arguments, count).subspan(1)));
    server.start();
    std::cout << "listening on " << server.rootUrl() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    std::cerr << "kestal-server: cannot get the memory that it needs\n";
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "kestal-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
