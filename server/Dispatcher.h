// Answers one envelope with another: checks the session and runs the handler in a transaction of its own.
#pragma once

#include "modules/Modules.h"

namespace kestal::server {

class Dispatcher {
public:
    struct Reply {
        std::string body;
        /// Set when the request opened a session.
        std::string newSession = {};
    };

    explicit Dispatcher(World& world);

    /// Any thread may call. What the reply reports is committed by then; a refusal has changed nothing.
    Reply answer(const std::string& body, const std::string& sessionId);

private:
    Reply dispatch(const MsgPackage& request, const std::string& sessionId);
    bool admits(Routes::Needs needs, const Session& session);

    World& world;
    Routes routes;
    /// By id. They end with the process, and an account has one at most.
    std::map<std::string, Session> sessions;
};

}  // namespace kestal::server
