// The base of tests that roam the whole game: a rich player who finds the controls by looking, in long frames.
#pragma once

#include <random>

#include "support/EntryTest.h"

namespace kestal::test {

/// What the rich player holds, by model.
namespace held {
constexpr int glaive = 11;
constexpr int bun = 201;
constexpr int gift = 223;
constexpr int chest = 233;
constexpr int soul = 401;
}  // namespace held

/// KESTAL_TEST_EFFORT, or 1: a longer search by hand makes so many times the suite's random tries.
int effort();

class RoamingTest : public EntryTest {
protected:
    static constexpr float longFrame = 0.1f;

    /// Opens every mode to him and lets him afford most things.
    static void enrich(server::PlayerEditor& player);

    /// Before the launch.
    void chooseRegionalEdition();

    static int codeOf(const std::string& envelope) { return Answer{.payload = envelope}.as<MsgPackage>().msgcode(); }
    static void receive(const http::Response& response);
    static http::Response refusal();
    static http::Response failedTransfer() { return {.error = "no route"}; }
    /// The transfer fails when the request is addressed to anyone else.
    http::Response askLocalServer(const http::Request& request);

    /// The Java side's log-in and payment views answer meanwhile.
    void pass(float seconds);
    /// Until no request is outstanding, no scene is changing and any panel has finished sliding.
    void rest();

    /// Any of the nodes that would hear a touch at their centre and pass the test; null when there is none.
    Node* anyControl(const std::function<bool(Node*)>& test = {});
    /// A back, close or cancel button; null when there is none.
    Node* anyExit();
    Vec2 anyPoint();
    /// The control's centre; any point for none.
    Vec2 pointOn(const Node* control) { return control ? control->boundsInWorld().centre() : anyPoint(); }
    int below(int limit) { return static_cast<int>(dice() % limit); }

    bool isFighting() const;
    /// Strikes down every unit of the loser.
    void endFight(bool won);

    /// Taps its way to the bare hub or to the update screen or, on the way in, until the server is asked again.
    /// Ends the test when it finds no way.
    void findWayOut();

    std::mt19937 dice;

private:
    bool hearsTouch(const Node* node) const;
    bool titleLeftBare();
    bool isOut();
    void answerJavaView();
};

}  // namespace kestal::test
