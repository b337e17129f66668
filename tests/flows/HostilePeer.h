// The rows of the hostile peer's table, and the player who follows their routes.
#pragma once

#include "flows/Forgeries.h"
#include "flows/Roaming.h"

namespace kestal::test {

class HostilePeer;

/// A tap on the widget with a tag, or any other thing that the player does.
struct Step {
    Step(int tag);
    template <std::invocable<HostilePeer&> Deed>
    Step(Deed deed) : take(std::move(deed)) {}

    std::function<void(HostilePeer&)> take;
};
using Route = std::vector<Step>;

/// An answer that is listened for, and the way to where it is.
struct Listener {
    /// An empty message of the answer's type, whose name holds its code.
    const google::protobuf::Message* type;
    Route route;
    /// Whether the route makes the local server send it.
    bool isAskedFor;

    int code() const { return std::stoi(type->GetTypeName().substr(std::strlen("Res"))); }
};

struct Screen {
    enum Flags {
        fromLaunch = 1,   ///< the routes start on the update screen, not on the hub
        newcomer = 2,     ///< the player has no role yet
        deviceLogin = 4,  ///< the game has accounts of its own
        regional = 8,
        toured = 16,  ///< the answer sets what all screens show, so several are visited after it
    };

    std::string name;
    std::vector<Listener> listeners;
    int flags = 0;

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

std::vector<Screen> allScreens();

/// Follows each route once against the local server and from then on against a recording of it, so that it can be
/// followed any number of times, each with another response in the place of the one that is listened for.
class HostilePeer : public RoamingTest, public testing::WithParamInterface<Screen> {
public:
    // For the routes' steps.
    using RoamingTest::endFight, RoamingTest::pass;
    using Stage::all, Stage::drag, Stage::find, Stage::row, Stage::type;
    void touch(Node* target);
    /// Of several with that tag, the first that is enabled.
    void touch(int tag);

protected:
    struct Exchange {
        int requestCode;
        http::Response response;
    };

    struct Recording {
        const Listener* listener;
        Res1012RoleInfo player;
        std::vector<Exchange> exchanges{};
        std::size_t listenedFor = 0;
    };

    void SetUp() override;

    /// Starts afresh and follows the route, which `response` ends.
    void meet(const Recording& recording, const std::string& description, const http::Response& response);
    /// Uses what is on show, lets its timers run, and leaves.
    void carryOn();
    void tapAbout(int taps);
    void tour();

    void sendForgeries(const Recording& recording, const Forger& forger);
    void sendTwiceAndLate(const Recording& recording, const http::Response& sound);

    std::vector<Recording> recordings;

private:
    bool has(Screen::Flags flag) const { return GetParam().flags & flag; }
    Recording record(const Listener& listener);
    void followRoute(const Recording& recording);
    http::Response replay(const http::Request& request);

    std::string gameUrl;
    std::string cookie;
    std::vector<Exchange> unplayed;
};

}  // namespace kestal::test
