// The program kestal-server, run as a player's machine runs it, and what the system can tell of it from outside.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kestal::server::test {

/// A bare connection to the server on loopback, whose reads give up after ten seconds.
inline int connectTo(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return connection;
}

/// What the program finds around it other than the test's own.
struct Surroundings {
    /// Where standard error goes, rather than with standard output to the test.
    std::string errors = {};
    /// The soft and hard limits on open files, as "1024:4096".
    std::string openFiles = {};
    /// The most processes and threads that it may have, run as a user who has none other.
    int processes = 0;
    /// The program to run in place of the one built, such as a copy that the other user can reach.
    std::string executable = KESTAL_SERVER;
};

class Program {
public:
    explicit Program(std::vector<std::string> arguments, const Surroundings& surroundings = {}) {
        arguments.insert(arguments.begin(), surroundings.executable);
        std::string program = surroundings.executable;
        if (!surroundings.openFiles.empty()) {
            // It sets the limits and then becomes the server, in the same process.
            program = "/usr/bin/prlimit";
            arguments.insert(arguments.begin(), {program, "--nofile=" + surroundings.openFiles});
        }
        if (surroundings.processes > 0) {
            // The limit holds for users other than root only.
            program = "/usr/bin/setpriv";
            arguments.insert(arguments.begin(),
                             {program, "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/prlimit",
                              "--nproc=" + std::to_string(surroundings.processes)});
        }
        std::vector<char*> pointers;
        for (auto& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        if (!surroundings.errors.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, surroundings.errors.c_str(), O_WRONLY, 0);
        }
        if (posix_spawn(&id, program.c_str(), &actions, nullptr, pointers.data(), environ) != 0) id = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output = ends[0];
        for (char next = 0; read(output, &next, 1) == 1 && next != '\n';) firstLine += next;
    }
    Program(const Program&) = delete;
    ~Program() {
        end(SIGKILL);
        close(output);
    }

    /// Returns the exit status, or -1 if it did not exit by itself. Signal 0 only waits.
    int end(int signal) {
        if (id == 0) return -1;
        int status = 0;
        kill(id, signal);
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// How long it took to exit with status 0 after the signal; nothing if it failed or took longer than `patience`.
    std::optional<std::chrono::milliseconds> timeToEnd(int signal, std::chrono::milliseconds patience) {
        using Clock = std::chrono::steady_clock;
        const auto sent = Clock::now();
        kill(id, signal);
        for (int status = 0; Clock::now() - sent < patience;
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (waitpid(id, &status, WNOHANG) != id) continue;
            id = 0;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        }
        return std::nullopt;
    }

    /// In kB: the most it has held so far, and what it holds now.
    long peakMemory() const { return memory("VmHWM:"); }
    long memoryNow() const { return memory("VmRSS:"); }

    /// False once it has ended, by itself or not.
    bool isRunning() {
        if (id != 0 && waitpid(id, nullptr, WNOHANG) == id) id = 0;
        return id != 0;
    }
    /// The soft limit on open files that it runs with.
    long openFileLimit() const {
        std::ifstream limits("/proc/" + std::to_string(id) + "/limits");
        for (std::string line; std::getline(limits, line);) {
            if (line.starts_with("Max open files")) return std::stol(line.substr(line.find_first_of("0123456789")));
        }
        return 0;
    }

    std::string url() const { return firstLine.substr(firstLine.find("http")); }
    int port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }

    std::string firstLine;

private:
    long memory(const std::string& key) const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string word; status >> word;) {
            if (word == key && status >> word) return std::stol(word);
        }
        ADD_FAILURE() << "no " << key << " for the server";
        return 0;
    }

    pid_t id = 0;
    int output;
};

}  // namespace kestal::server::test
