// A real, unlocked keyring on a session bus of its own.
#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "support/TempFolder.h"

namespace kestal::test {

/// Must exist before the process first asks for a password.
class PrivateKeyring {
public:
    PrivateKeyring() {
        // The session prints its address and then lives until nobody reads from it any more.
        constexpr auto command = R"(
            exec env -i PATH="$PATH" HOME='{0}' XDG_RUNTIME_DIR='{0}' dbus-run-session -- sh -c '
                printf unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null
                gnome-keyring-daemon --start --components=secrets >/dev/null
                echo "$DBUS_SESSION_BUS_ADDRESS"
                while echo; do sleep 0.1; done' 2>/dev/null)";
        session = popen(fmt::format(command, home.path().string()).c_str(), "re");
        std::array<char, 512> address{};
        if (std::fscanf(session, "%511s", address.data()) == 1)
            setenv("DBUS_SESSION_BUS_ADDRESS", address.data(), true);
    }
    PrivateKeyring(const PrivateKeyring&) = delete;
    ~PrivateKeyring() { pclose(session); }

private:
    TempFolder home;
    std::FILE* session;
};

}  // namespace kestal::test
