// The table from request codes to handlers, and the envelope around an answer.
#include "Routes.h"

namespace kestal::server {

// Drops the first three characters without comparing them, so the Res messages work as well:
// Res11002AchieveInfo leaves "11002AchieveInfo", where stoi stops at the first letter and gives
// 11002. A name with no digits there makes stoi throw.
int codeOf(const google::protobuf::Descriptor& message) {
    return std::stoi(message.name().substr(std::string_view("Req").size()));
}

Answer::Answer(const google::protobuf::Message& message) {
    if (!message.IsInitialized()) {
        throw std::logic_error(message.GetTypeName() + " lacks " + message.InitializationErrorString());
    }
    MsgPackage envelope;
    envelope.set_msgcode(codeOf(*message.GetDescriptor()));
    envelope.set_byte(message.SerializeAsString());
    body = envelope.SerializeAsString();
}

const Routes::Route& Routes::find(int code) const {
    const auto route = routes.find(code);
    require(route != routes.end(), Prompt::badRequest);
    return route->second;
}

void Routes::addForPlayer(int code, std::function<Answer(Player&, const std::string&)> handler) {
    routes[code] = {Needs::role, [handler](Visit& visit, const std::string& payload) {
                        auto& store = visit.world.store;
                        Player player(visit.world, store.loadRole(store.roleOfAccount(visit.session.account)));
                        // The handler changes player.state in place. If it throws, saveRole is not
                        // reached and the changes go with the local Player. The payload is parsed
                        // inside the handler, after the role is loaded.
                        auto answer = handler(player, payload);
                        store.saveRole(player.state);
                        return answer;
                    }};
}

}  // namespace kestal::server
