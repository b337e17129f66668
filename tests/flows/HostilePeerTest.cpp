// Every screen gets every answer that it listens for in forged forms, twice and late. Nothing may crash or hang, and
// the player must be left a way out. Each form is printed before it is sent, so the last line names the culprit.
#include "core/app/BuildSettings.h"
#include "core/net/GlobalHttpMessage.h"
#include "flows/HostilePeer.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

// Records each listener's route once against the local server, then follows it again and again
// with one answer replaced by a forged, repeated, late or refused one. `SetUp` must finish all
// recordings before it makes `replay` the transport. From then on `meet` loads `unplayed` with a
// copy of one recording, follows the route and delivers the bad answer; `carryOn` then uses the
// screen and leaves it. The test body sends each recording through this cycle.
void announce(const Listener& listener, const std::string& description) {
    fmt::print(stderr, "{}: {}\n", listener.type->GetTypeName(), description);
}

}  // namespace

Step::Step(int tag) : take([tag](HostilePeer& player) { player.touch(tag); }) {}

void HostilePeer::touch(Node* target) {
    press(target);
    release();
}

void HostilePeer::touch(int tag) {
    Node* within = current<PopUpPanel>();
    for (Widget* widget : all<Widget>(within)) {
        if (widget->tag() == tag && widget->isEnabled() && widget->isTouchEnabled()) return touch(widget);
    }
    giveUp(fmt::format("the route finds no control with the tag {}", tag));
}

void HostilePeer::SetUp() {
    // Seeded with the effort alone, so two runs at the same effort draw the same series from
    // `dice`.
    dice.seed(effort());
    buildSettings().deviceLogin = has(Screen::deviceLogin);
    if (has(Screen::regional)) chooseRegionalEdition();
    has(Screen::newcomer) ? launch() : logIn(enrich);
    // Recording comes before the transport below is set: `record` installs one that refers to its
    // own local variables, which are gone once it returns. Each recording points into the
    // listeners of GetParam().
    for (const Listener& listener : GetParam().listeners) recordings.push_back(record(listener));
    tolerateMissing();
    http::setTransport([this](const auto& request, const auto& answer) { answer(replay(request)); });
}

HostilePeer::Recording HostilePeer::record(const Listener& listener) {
    announce(listener, "sound");
    Recording recording{&listener, has(Screen::newcomer) ? Res1012RoleInfo() : fetchLogin(gameUrl, cookie)};
    auto& exchanges = recording.exchanges;
    http::setTransport([&](const auto& request, const auto& answer) {
        exchanges.push_back({codeOf(request.body), askLocalServer(request)});
        answer(exchanges.back().response);
    });
    followRoute(recording);
    // `listenedFor` stays 0 here and has no meaning; `meet` and the test check `isAskedFor` before
    // they use it.
    if (!listener.isAskedFor) return recording;

    // The route may bring the same answer more than once on its way, so the search runs from the
    // end and takes the last.
    const auto last = std::find_if(exchanges.rbegin(), exchanges.rend(),
                                   [&](const auto& one) { return codeOf(one.response.body) == listener.code(); });
    if (last == exchanges.rend()) giveUp("the route ends without the answer: " + testing::PrintToString(toasts()));
    // Turns the reverse iterator into a plain index: with five exchanges and the match at index 3,
    // `rend() - last` is 4, less 1 gives 3.
    recording.listenedFor = exchanges.rend() - last - 1;
    return recording;
}

void HostilePeer::followRoute(const Recording& recording) {
    auto& data = gameData();
    // Resets only the BattleContext part of the game data; the branch from launch does not call
    // `clear()`, so this is done for both.
    static_cast<BattleContext&>(data) = {};
    if (has(Screen::fromLaunch)) {
        GlobalHttpMessage::getInstance()->reLogin();
    } else {
        data.clear();
        HttpConnect::getInstance()->url = gameUrl;
        HttpConnect::getInstance()->sessionCookie = cookie;
        data.setLoginInfo(recording.player);
        Director::getInstance()->replaceScene(MainScene::scene());
    }
    rest();
    for (const Step& step : recording.listener->route) {
        step.take(*this);
        rest();
    }
}

http::Response HostilePeer::replay(const http::Request& request) {
    // Matched by request code and not by position, so requests may come in another order than
    // recorded. Those with the same code get their responses in recorded order, and what the
    // recording lacks goes to the local server.
    const auto next = std::ranges::find(unplayed, codeOf(request.body), &Exchange::requestCode);
    if (next == unplayed.end()) return askLocalServer(request);
    const auto response = next->response;
    unplayed.erase(next);
    return response;
}

void HostilePeer::meet(const Recording& recording, const std::string& description, const http::Response& response) {
    announce(*recording.listener, description);
    unplayed = recording.exchanges;
    if (recording.listener->isAskedFor) unplayed[recording.listenedFor].response = response;
    followRoute(recording);
    // Drops what the route did not use up, so that later taps are answered by the local server and
    // not by leftovers.
    unplayed.clear();
    if (recording.listener->isAskedFor) return;
    receive(response);
    rest();
}

void HostilePeer::carryOn() {
    constexpr float fightSeconds = 4;
    constexpr int startFight = 52;
    if (!current<MainScene>() && gameData().fightUIPanel && shown(startFight)) {
        tapAt(pointOn(shown(startFight)));
        pass(fightSeconds);
    }
    tapAbout(3);
    findWayOut();
    if (has(Screen::toured)) tour();
}

void HostilePeer::tour() {
    for (const int button : {hub::generals, hub::bag, hub::formation, hub::school, hub::shop, hub::tavern}) {
        if (!current<MainScene>()) return;
        touch(button);
        rest();
        tapAbout(2 + effort());
        findWayOut();
    }
}

void HostilePeer::tapAbout(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        const Node* exit = anyExit();
        // The bare hub's buttons lead to screens that have rows of their own.
        if (current<MainScene>() && !exit && GetParam().name != "Hub") break;
        // The exit is looked up anew for each tap, as the last one may have opened or closed a
        // panel. It is left out of the choice because leaving is the task of `findWayOut`.
        tapAt(pointOn(anyControl([exit](Node* control) { return control != exit; })));
        rest();
    }
}

void HostilePeer::sendForgeries(const Recording& recording, const Forger& forger) {
    const int answerCode = recording.listener->code();
    for (const Forgery& forgery : forger.sweeping()) {
        meet(recording, forgery.description, responseWith(answerCode, forgery.payload));
        if (forgery.description.find("text") != std::string::npos || below(4) < effort()) draw();
        carryOn();
    }

    constexpr int burst = 6;
    for (int round = 0; round < effort(); ++round) {
        const Forgery first = forger.subtle(dice);
        meet(recording, first.description, responseWith(answerCode, first.payload));
        // Even rounds send six more forgeries after the first, odd rounds none: with an effort of
        // 3, rounds 0 and 2 send seven each and round 1 sends one.
        for (int followers = round % 2 == 0 ? burst : 0; followers > 0; --followers) {
            const Forgery next = forger.subtle(dice);
            announce(*recording.listener, "and " + next.description);
            receive(responseWith(answerCode, next.payload));
            pass(longFrame * below(burst));
        }
        rest();
        draw();
        carryOn();
    }
}

void HostilePeer::sendTwiceAndLate(const Recording& recording, const http::Response& sound) {
    meet(recording, "twice", sound);
    receive(sound);
    rest();
    announce(*recording.listener, "late");
    // As the panel or the scene begins to leave, in the middle of it, and when it has gone.
    for (const float delay : {0.f, 0.3f, 1.f}) {
        if (const Node* exit = anyExit()) tapAt(pointOn(exit));
        pass(delay);
        receive(sound);
        rest();
    }
    findWayOut();
    receive(sound);
    rest();
    carryOn();
}

TEST_P(HostilePeer, LeavesAWayOut) {
    for (const Recording& recording : recordings) {
        const Listener& listener = *recording.listener;
        const std::unique_ptr<google::protobuf::Message> answer(listener.type->New());
        if (listener.isAskedFor) {
            // The recorded body is an envelope whose `byte()` holds the answer itself. Partial
            // parsing accepts an answer that lacks required fields. For an unasked answer the
            // message stays empty.
            const auto& envelope = recording.exchanges[recording.listenedFor].response.body;
            answer->ParsePartialFromString(Answer{.payload = envelope}.as<MsgPackage>().byte());
        }
        const Forger forger(*answer, recording.player);
        sendForgeries(recording, forger);
        sendTwiceAndLate(recording, responseWith(listener.code(), forger.complete().payload));
        meet(recording, "refused", refusal());
        findWayOut();
    }
}

// The test names come from PrintTo, that is from `Screen::name`, so a name may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, HostilePeer, testing::ValuesIn(allScreens()), testing::PrintToStringParamName());

}  // namespace kestal::test
