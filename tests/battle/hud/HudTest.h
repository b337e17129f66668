// The base of the HUD's tests: reaches a campaign battle from the hub, and ends it.
#pragma once

#include "battle/field/FightScene.h"
#include "battle/hud/FightUIPanel.h"
#include "core/app/Scenes.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {

class HudTest : public GameTest {
protected:
    static constexpr int fightButton = 162;
    static constexpr int startButton = 52;
    static constexpr int firstStage = 101;

    /// A new player fields 马岱 on slot 5, 刘备 on 9 and 韩当 on 10.
    void reachPreview(const server::Server::Edit& arrange = {}) {
        logIn(arrange);
        tap(hub::chapter(1));
        tap(fightButton);
    }
    static server::Server::Edit atLevel(int level) {
        return [level](auto& player) { player.setLevel(level); };
    }
    /// Returns once the banner has gone.
    void start() {
        tap(startButton);
        wait(0.3f);
    }
    /// The same armies, as another mode would field them.
    void previewAs(FightType type) {
        gameData().fightType = type;
        gameData().enemyName = "孟德";
        gameData().enemyRoleId = 1LL << 40;
        gameData().towerLevel = 7;
        scenes::showBattle();
        settle();
    }
    /// Slays that side, so that the fight is decided at `seconds`, and waits for the report and its answer.
    void rout(FormationType side, int seconds = 20) {
        const int reports = sentCount(code::reqFightStage);
        for (Formation* formation : Formation::List(Formation::ofSide(side))) {
            for (Soldier* member : std::vector(formation->members)) member->setDead();
        }
        gameData().fightSeconds = seconds - 1;
        waitUntil([&] { return sentCount(code::reqFightStage) > reports; });
        settle();
    }

    static FightUIPanel* hud() { return gameData().fightUIPanel; }
    static float timeScale() { return Director::getInstance()->scheduler().timeScale(); }
};

}  // namespace kestal::test
