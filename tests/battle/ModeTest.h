// The base of the arena's and the tower's tests: a player who is old enough for both, and the way through a battle.
#pragma once

#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "support/Battles.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {

class ModeTest : public GameTest {
protected:
    static constexpr int startButton = 52;
    static constexpr int leavePreview = 53;
    static constexpr int returnAfterVictory = 158;
    static constexpr int returnAfterDefeat = 188;

    void enter(int hubButton, const server::Server::Edit& arrange = {}) {
        logIn([&](auto& player) {
            player.setLevel(20);
            if (arrange) arrange(player);
        });
        tap(hubButton);
    }

    static void fieldVeterans(server::PlayerEditor& player) {
        for (int model = generalId::first; const int slot : {5, 6, 9, 10, 13, 14}) {
            player.addGeneral({.model = model++, .level = 20, .slot = slot, .soldierLevel = 20});
        }
    }

    /// From the preview, through that outcome, back to the mode.
    void fightAndReturn(bool won, int second = 1) {
        tap(startButton);
        decideBattle(won, second);
        leaveResult(won);
    }
    void leaveResult(bool won) {
        settle();
        tap(won ? returnAfterVictory : returnAfterDefeat);
    }

    int number(int tag, Node* within = nullptr) const { return std::stoi(text(tag, within)); }
    static int ingots() { return gameData().getRoleInfo()->ingot(); }
};

}  // namespace kestal::test
