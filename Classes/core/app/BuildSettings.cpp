/*
 * Builds one mutable settings object from compile-time macros on first use.
 */
#include "core/app/BuildSettings.h"

namespace kestal {

BuildSettings& buildSettings() {
    static BuildSettings settings{KESTAL_SERVER_ROOT, KESTAL_GUIDE, KESTAL_DEVICE_LOGIN};
    return settings;
}

}  // namespace kestal
