#include "storage/Credentials.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <semaphore>
#include <system_error>
#include <thread>

#include "base/Log.h"
#include "storage/Files.h"

namespace kestal::credentials {
namespace {

constexpr std::chrono::seconds patience{5};
constexpr auto folderAttribute = "data-folder";

bool givenUp = false;

const SecretSchema* schema() {
    static const SecretSchema* instance = secret_schema_new("kestal.Account", SECRET_SCHEMA_NONE, folderAttribute,
                                                            SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return instance;
}

/// Attributes must be UTF-8, which a path need not be.
std::string scope() {
    g_autofree char* escaped = g_uri_escape_string(files::writablePath().c_str(), "/", false);
    return escaped;
}

/// Where neither of these names a bus, GLib would launch one that outlives the game.
bool hasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return *address != '\0';
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtimeFolder && std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

void giveUp(const char* reason) {
    givenUp = true;
    log::info("No keyring ({}): passwords are not remembered", reason);
}

/// Connects once. Left to itself, GLib would end the game when the bus goes away.
bool connect(GCancellable* cancellable, GError** error) {
    static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, error);
    if (bus) g_dbus_connection_set_exit_on_close(bus, false);
    return bus != nullptr;
}

/// Runs one blocking libsecret call, which a watchdog cancels when it takes too long.
void askKeyring(const std::function<void(GCancellable*, GError**)>& call) {
    if (givenUp) return;
    if (!hasSessionBus()) return giveUp("no session bus");
    g_autoptr(GCancellable) cancellable = g_cancellable_new();
    g_autoptr(GError) error = nullptr;
    std::binary_semaphore answered(0);
    std::optional<std::jthread> watchdog;
    try {
        watchdog.emplace([&] {
            if (!answered.try_acquire_for(patience)) g_cancellable_cancel(cancellable);
        });
    } catch (const std::system_error& failure) {
        // Unwatched, a keyring that never answers would hold the game for good.
        return giveUp(fmt::format("no thread to watch it: {}", failure.what()).c_str());
    }
    if (connect(cancellable, &error)) call(cancellable, &error);
    answered.release();
    if (error) giveUp(error->message);
}

}  // namespace

std::string loadPassword() {
    std::string password;
    askKeyring([&](GCancellable* cancellable, GError** error) {
        char* found =
            secret_password_lookup_sync(schema(), cancellable, error, folderAttribute, scope().c_str(), nullptr);
        if (found) password = found;
        secret_password_free(found);
    });
    return password;
}

void storePassword(const std::string& password) {
    askKeyring([&](GCancellable* cancellable, GError** error) {
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Kestal account", password.c_str(), cancellable,
                                   error, folderAttribute, scope().c_str(), nullptr);
    });
}

void forgetPassword() {
    askKeyring([](GCancellable* cancellable, GError** error) {
        secret_password_clear_sync(schema(), cancellable, error, folderAttribute, scope().c_str(), nullptr);
    });
}

}  // namespace kestal::credentials
