// How a protocol module hands its handlers to the dispatcher. Codes are read from the names of the messages.
#pragma once

#include "Messages.h"
#include "rules/Player.h"

namespace kestal::server {

/// 2003 for Req2003FightStage.
int codeOf(const google::protobuf::Descriptor& message);

struct Answer {
    /// An empty body.
    Answer() = default;
    Answer(const google::protobuf::Message& message);

    std::string body;
};

struct Session {
    /// 0 until a log-in is accepted.
    int64_t account = 0;
};

/// A request from somebody who need not have a role yet.
struct Visit {
    World& world;
    Session& session;
};

class Routes {
public:
    enum class Needs { nothing, account, role };
    struct Route {
        Needs needs;
        std::function<Answer(Visit&, const std::string& payload)> handle;
    };

    template <class Request>
    void add(Needs needs, Answer (*handler)(Visit&, const Request&)) {
        routes[codeOf(*Request::descriptor())] = {needs, [handler](Visit& visit, const std::string& payload) {
                                                      return handler(visit, parse<Request>(payload));
                                                  }};
    }

    /// The player is loaded before the handler runs, and stored again unless it refuses.
    template <class Request>
    void add(Answer (*handler)(Player&, const Request&)) {
        addForPlayer(codeOf(*Request::descriptor()), [handler](Player& player, const std::string& payload) {
            return handler(player, parse<Request>(payload));
        });
    }

    /// Refuses a code that no module serves.
    const Route& find(int code) const;

    template <class Message>
    static Message parse(const std::string& bytes) {
        Message message;
        require(message.ParsePartialFromString(bytes) && message.IsInitialized(), Prompt::badRequest);
        return message;
    }

private:
    void addForPlayer(int code, std::function<Answer(Player&, const std::string&)> handler);

    std::map<int, Route> routes;
};

}  // namespace kestal::server
