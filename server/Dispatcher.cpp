// Sessions, and the turning of refusals into prompts.
#include "Dispatcher.h"

#include "store/Secrets.h"

namespace kestal::server {

// Fills the route table once, then turns each request body into a reply. The envelope is parsed
// before the transaction starts; inside it the route is found by code, the session is held against
// the route's needs and the handler runs. The handler works on a copy of the session, which is
// stored only if its account has changed.
Dispatcher::Dispatcher(World& world) : world(world) {
    for (auto* addModule : {addLoginService, addLogin, addRole, addBattle, addFormat, addTower, addArena, addPet,
                            addSkill, addBag, addShop, addActivity, addAchieve, addMail, addRank}) {
        addModule(routes);
    }
}

Dispatcher::Reply Dispatcher::answer(const std::string& body, const std::string& sessionId) {
    try {
        const auto request = Routes::parse<MsgPackage>(body);
        return world.transact([&] { return dispatch(request, sessionId); });
    } catch (const Refusal& refusal) {
        Res8001Prompt prompt;
        prompt.set_type(0);
        prompt.set_promptid(static_cast<int>(refusal.prompt));
        return {Answer(prompt).body};
    }
}

Dispatcher::Reply Dispatcher::dispatch(const MsgPackage& request, const std::string& sessionId) {
    const auto& route = routes.find(request.msgcode());
    const auto held = sessions.find(sessionId);
    const bool hasSession = held != sessions.end();
    const Session before = hasSession ? held->second : Session();
    if (!admits(route.needs, before)) return {Answer(Res1014ReLogin()).body};

    Session session = before;
    Visit visit{world, session};
    Reply reply{route.handle(visit, request.byte()).body};
    if (session.account == before.account) return reply;

    // A client that holds a cookie takes no other, so its session passes to the account it has just logged in to.
    if (!hasSession) reply.newSession = secrets::newToken();
    // This has to come before the store below, because it removes every entry of the account, even
    // one under the id about to be written.
    std::erase_if(sessions, [&](const auto& other) { return other.second.account == session.account; });
    sessions[hasSession ? sessionId : reply.newSession] = session;
    return reply;
}

bool Dispatcher::admits(Routes::Needs needs, const Session& session) {
    if (needs == Routes::Needs::nothing) return true;
    // The account is tested first, so the store is not asked for a role when there is none.
    return session.account && (needs == Routes::Needs::account || world.store.roleOfAccount(session.account));
}

}  // namespace kestal::server
