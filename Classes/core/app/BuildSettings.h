// The settings that are built into the game, from the CMake cache.
#pragma once

#include <string>

namespace kestal {

struct BuildSettings {
    std::string serverRoot;  ///< The login server's address, without a final slash.
    bool guideEnabled;       ///< The tutorial is shown.
    bool deviceLogin;        ///< The player logs in with a device id or an account instead of the platform's SDK.
};

/// The host and the tests may change them before the launch.
BuildSettings& buildSettings();

}  // namespace kestal
