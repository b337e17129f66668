// A player who touches things at random, also in the middle of slides and fades, on a network that now and then fails,
// refuses, dawdles or ends the session. Under half of the seeds it also forges answers, whose spoilt records he then
// carries from screen to screen. Nothing may crash or hang, and he must be left a way out.
#include "core/net/GlobalHttpMessage.h"
#include "flows/HostilePeer.h"
#include "gui/TextField.h"

namespace kestal::test {
namespace {

constexpr int seedsInTheSuite = 4;
constexpr int rounds = 8;
constexpr int movesInARound = 50;

class RandomPlay : public RoamingTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The moves and the network's moods are rolled with these dice, so a parameter brings its
        // own rolls back. Its remainder by four picks the conditions: 1 and 3 play the regional
        // edition, 2 and 3 forge answers, 0 does neither.
        dice.seed(GetParam());
        if (GetParam() % 2 == 1) chooseRegionalEdition();
        logIn(enrich);
        // A copy taken while the answers are still sound, so that later forgeries cannot spoil
        // what the forger works from.
        specimens = gameData().loginInfo;
        if (GetParam() % 4 >= 2) {
            tolerateMissing();
            for (const Screen& screen : allScreens()) {
                for (const Listener& listener : screen.listeners) forgeable[listener.code()] = listener.type;
            }
        }
        http::setTransport([this](const auto& request, const auto& answer) { respond(request, answer); });
    }

    bool oneIn(int times) { return below(times) == 0; }

    http::Response perhapsForged(const http::Response& sound) {
        const auto package = Answer{.payload = sound.body}.as<MsgPackage>();
        // `forgeable` stays empty for seeds that do not forge, so there every answer passes
        // unchanged; otherwise about half of the known ones do.
        if (!forgeable.contains(package.msgcode()) || oneIn(2)) return sound;
        const std::unique_ptr<google::protobuf::Message> answer(forgeable[package.msgcode()]->New());
        answer->ParsePartialFromString(package.byte());
        const Forger forger(*answer, specimens);
        const auto sweeping = forger.sweeping();
        const Forgery forgery = oneIn(2) ? forger.subtle(dice) : sweeping[below(std::ssize(sweeping))];
        fmt::print(stderr, "{}: {}\n", answer->GetTypeName(), forgery.description);
        return responseWith(package.msgcode(), forgery.payload);
    }

    // Decides the answer at once but may deliver it later. Of 768 requests made while the network
    // is unreliable, about 704 go to askLocalServer(), 8 fail in transfer, 7 end the session and
    // 49 are refused. Those last 64 never reach the server, so nothing they ask for happens there.
    void respond(const http::Request& request, const http::Completion& answer) {
        const auto response = [&] {
            if (!isUnreliable) return askLocalServer(request);
            if (!oneIn(12)) return perhapsForged(askLocalServer(request));
            if (oneIn(8)) return failedTransfer();
            if (oneIn(8)) return responseWith(code::resReLogin, "");
            return refusal();
        }();
        underWay.push_back([=] { answer(response); });
        // An answer that finds others waiting joins them until deliverAll() is called, by a later
        // move or by returnToHub().
        if (underWay.size() == 1 && !(isUnreliable && oneIn(4))) deliverAll();
    }

    void deliverAll() {
        // The queue is emptied first, because an arriving answer may send another request, and
        // respond() then appends to `underWay` while this loop runs.
        for (const auto& arrive : std::exchange(underWay, {})) arrive();
    }

    void dragAbout() {
        constexpr int finger = 0;
        auto* director = Director::getInstance();
        director->touchBegan(finger, pointOn(anyControl()));
        const Vec2 end = oneIn(2) ? anyPoint() : pointOn(anyControl());
        for (const Vec2 point : {anyPoint(), end}) {
            director->touchMoved(finger, point);
            pass(longFrame);
            if (oneIn(4)) useSecondFinger();
        }
        director->touchEnded(finger, end);
    }

    void useSecondFinger() {
        constexpr int finger = 1;
        const Vec2 point = pointOn(anyControl());
        Director::getInstance()->touchBegan(finger, point);
        if (oneIn(2)) Director::getInstance()->touchMoved(finger, anyPoint());
        Director::getInstance()->touchEnded(finger, point);
    }

    void typeInto(TextField& field) {
        constexpr const char* words[] = {"KESTAL", "翼德", "a@b.cn", "%s%n{}", "\xf0\x9f\x98\x80\xff", " \n"};
        oneIn(4) ? field.eraseLast() : field.insert(words[below(std::ssize(words))]);
    }

    /// Shuns the exits, so as to get deep.
    void tapAControl() {
        // Two times out of three one exit is ruled out; otherwise null rules out nothing. If that
        // exit was the only control, anyControl() finds none and the tap lands on any point.
        const Node* exit = oneIn(3) ? nullptr : anyExit();
        const Vec2 point = pointOn(anyControl([exit](Node* control) { return control != exit; }));
        tapAt(point);
        if (!oneIn(6)) return;
        pass(longFrame * below(3));
        tapAt(point);
    }

    void move() {
        if (TextField* field = TextField::beingEdited()) typeInto(*field);
        switch (below(20)) {
            case 0: tapAt(anyPoint()); break;
            case 1:
            case 2: dragAbout(); break;
            case 3: Director::getInstance()->wheelTurned(pointOn(anyControl()), below(21) - 10.f); break;
            case 4: Director::getInstance()->backKeyPressed(); break;
            default: tapAControl();
        }
        if (isFighting() && oneIn(12)) endFight(!oneIn(3));
        if (!oneIn(3)) deliverAll();
        // Passing 0 to 0.3 s can leave the next move in the middle of a slide, which 0.7 s
        // outlasts.
        pass(oneIn(3) ? longFrame * below(4) : 0.7f);
        if (oneIn(25)) draw();
    }

    void returnToHub() {
        // Turned off first, so that requests from here on get sound answers. Those already held
        // were decided earlier and may still bring forgeries or refusals.
        isUnreliable = false;
        deliverAll();
        findWayOut();
        if (current<MainScene>()) return;
        // From the middle of the way in, too, it is walked from its start.
        GlobalHttpMessage::getInstance()->reLogin();
        rest();
        enterServer();
        ASSERT_TRUE(current<MainScene>());
    }

    Res1012RoleInfo specimens;
    std::map<int, const google::protobuf::Message*> forgeable;
    bool isUnreliable = false;
    std::vector<std::function<void()>> underWay;
};

TEST_P(RandomPlay, LeavesAWayOut) {
    // A failed ASSERT leaves only returnToHub(), so the loop has to ask for failures itself.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        isUnreliable = true;
        for (int moves = 0; moves < movesInARound; ++moves) move();
        returnToHub();
    }
}

// With an effort of 3 the seeds run from 0 to 11, so each pairing of edition and forgery comes
// three times.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, effort() * seedsInTheSuite),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kestal::test
