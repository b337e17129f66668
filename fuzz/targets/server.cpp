// Requests to the local server from anyone on the machine: a run of envelopes, each a 16-bit little-endian length and
// that many bytes. An input whose first byte is even logs in as a stored player first, so that the rest reach the
// handlers that need a role.
#include <cstdio>
#include <filesystem>
#include <optional>

#include <google/protobuf/stubs/logging.h>

#include "Dispatcher.h"
#include "Messages.h"
#include "modules/Modules.h"
#include "rules/World.h"

using namespace kestal::server;

namespace {

constexpr auto platformId = "fedcba9876543210fedcba9876543210";
constexpr std::int64_t noon = 1'748'865'600;

std::filesystem::path dataDir;
std::optional<World> world;

std::string envelope(int code, const google::protobuf::Message& message) {
    MsgPackage package;
    package.set_msgcode(code);
    package.set_byte(message.SerializeAsString());
    return package.SerializeAsString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(nullptr);
    std::string pattern = std::filesystem::temp_directory_path() / "kestal-fuzz-XXXXXX";
    dataDir = mkdtemp(pattern.data());
    std::atexit([] {
        world.reset();
        std::filesystem::remove_all(dataDir);
    });
    world.emplace(Options{.dataDir = dataDir,
                          .staticDatabase = KESTAL_RESOURCES "/KestalData.db",
                          .clock = [] { return noon; },
                          .seed = 1});
    world->transact([] { createRole(*world, accountOf(*world, platformId), "子龙"); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Sessions last as long as the dispatcher, so each input starts with none.
    Dispatcher dispatcher(*world);
    std::string session;
    if (size > 0 && data[0] % 2 == 0) {
        Req1017PlatLogin login;
        login.set_plat("VT");
        login.set_userid(platformId);
        login.set_sessionid(platformId);
        session = dispatcher.answer(envelope(1017, login), "").newSession;
    }
    for (std::size_t at = 1; at + 2 <= size;) {
        const std::size_t length = std::min<std::size_t>(data[at] | data[at + 1] << 8, size - at - 2);
        const std::string body(reinterpret_cast<const char*>(data) + at + 2, length);
        at += 2 + length;
        const auto reply = dispatcher.answer(body, session);
        if (!reply.newSession.empty()) session = reply.newSession;
    }
    return 0;
}
