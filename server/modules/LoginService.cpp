// The login server: update packages, and a server list with this one server on it.
#include "modules/Modules.h"
#include "store/Secrets.h"

namespace kestal::server {
namespace {

// Answers what a client asks before it logs in: which update packages are newer than its version,
// which servers exist, and at what address to play. None of the handlers needs an account or
// changes the session. The list holds the one server described by thisServer, and enterServer
// accepts only that server's id.
constexpr int serverId = 1;
constexpr int statusRecommended = 2;
constexpr float bytesPerMegabyte = 1024 * 1024;

MsgBeanServerInfo thisServer(World& world) {
    MsgBeanServerInfo server;
    server.set_id(serverId);
    server.set_name(world.data.text(Constant::serverName));
    server.set_status(statusRecommended);
    return server;
}

Answer checkForUpdates(Visit& visit, const Req15007CheckUpdateInfo& request) {
    Res15008CheckUpdateInfo answer;
    // The three lists run in parallel: entry n of each describes the same package, so all must be
    // added to in every round.
    for (const auto& package : visit.world.packages.newerThan(request.version())) {
        answer.add_versions(package.version);
        answer.add_urls(fmt::format("{}{}/{}", visit.world.rootUrl, packagesPath, package.fileName));
        // The divisor is a float, which keeps the fraction: 1572864 bytes are sent as 1.5.
        answer.add_sizes(package.bytes / bytesPerMegabyte);
    }
    answer.set_isclear(false);
    // True as soon as one package is newer; with none, the lists stay empty and this is false.
    answer.set_status(answer.sizes_size() > 0);
    return answer;
}

Answer listServers(Visit& visit, const Req15003GetServerList& request) {
    Res15004ServerList answer;
    answer.mutable_notice()->set_title(visit.world.data.text(Constant::serverName));
    answer.mutable_notice()->set_context(visit.world.data.text(Constant::notice));
    *answer.add_allserverlist() = thisServer(visit.world);
    answer.set_focusserverid(serverId);
    if (hasPlayed(visit.world, request.device())) answer.add_lastserverlist(serverId);
    // A client without a device id gets a token here, of the kind logInByDevice mints. An id that
    // was sent goes back unchanged.
    answer.set_device(request.device().empty() ? secrets::newToken() : request.device());
    return answer;
}

Answer enterServer(Visit& visit, const Req15005IntoServer& request) {
    const bool mayEnter = request.serverid() == serverId;
    Res15006ServerUrl answer;
    answer.set_state(mayEnter);
    answer.set_serverurl(mayEnter ? visit.world.rootUrl + gamePath : "");
    // A wrong id gets an empty address and the list again, from which to choose anew.
    if (!mayEnter) *answer.add_allserverlist() = thisServer(visit.world);
    return answer;
}

}  // namespace

void addLoginService(Routes& routes) {
    routes.add(Routes::Needs::nothing, checkForUpdates);
    routes.add(Routes::Needs::nothing, listServers);
    routes.add(Routes::Needs::nothing, enterServer);
}

}  // namespace kestal::server
