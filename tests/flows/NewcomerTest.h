// A new player with the tutorial on, who does what the overlay shows him and knows no widget that it points at.
#pragma once

#include "core/app/BuildSettings.h"
#include "core/net/NetAlert.h"
#include "core/ui/Guidelines.h"
#include "support/Battles.h"
#include "support/EntryTest.h"
#include "support/Hub.h"

namespace kestal::test {

namespace newcomerTag {
constexpr int highlight = 6;
constexpr int dropPlace = 41;
constexpr int storyBoard = 21;
constexpr int battleClock = 93;
constexpr int levelUpRays = 10733;
constexpr int leaveDefeat = 188;
}  // namespace newcomerTag

namespace step {
// These are step ids as `stepOnShow` returns them, for use with `followTo` and `isRecorded`; they
// are not widget tags like the numbers above.
constexpr int recruit = 14;
constexpr int saveFormation = 21;
constexpr int placeFourth = 30;
constexpr int pickSkill = 64;
constexpr int aimSkill = 65;
constexpr int wear = 72;
constexpr int claim = 81;
constexpr int farewell = 83;
}  // namespace step

// `follow` drives the tutorial: it asks `stepOnShow` what is visible, lets `obey` act on it and
// calls `playBattle` when a fight is on. The ids that were obeyed gather in `obeyed`, in order.
class NewcomerTest : public EntryTest {
protected:
    // Set in the constructor, which googletest runs before any SetUp, so the guide is on before
    // the game is launched.
    NewcomerTest() { buildSettings().guideEnabled = true; }

    /// The id of the step that the player sees; 0 when he sees none.
    int stepOnShow() const {
        Guidelines* guide = gameData().guideLayer;
        const bool seen = guide && (shown(newcomerTag::highlight, guide) || shown(newcomerTag::storyBoard, guide));
        // A guide layer that shows neither a highlight nor a story board counts as no step.
        // `follow` relies on 0 being false.
        return seen ? guide->currentStep()->f_id : 0;
    }

    void obey() {
        const int id = stepOnShow();
        const Node* highlight = shown(newcomerTag::highlight, gameData().guideLayer);
        // A drop place asks for a drag, which starts at the highlight, so both must be on show. A
        // story board without a highlight is tapped at the centre.
        if (const Node* dropPlace = shown(newcomerTag::dropPlace, gameData().guideLayer)) {
            drag(highlight->worldPosition(), dropPlace->worldPosition());
        } else {
            tapAt(highlight ? highlight->worldPosition() : winSize().centre());
        }
        settle();
        // An unchanged id means no progress; without this check `follow` would obey the same step
        // forever.
        if (stepOnShow() == id) giveUp(fmt::format("the step {} does not end", id));
        obeyed.push_back(id);
    }

    /// Obeys, and sits through battles, until the overlay shows nothing more or shows a step that `stopsAt`.
    void follow(const std::function<bool(int)>& stopsAt = [](int) { return false; }) {
        while (!current<NetAlert>()) {
            if (const int id = stepOnShow()) {
                if (stopsAt(id)) return;
                obey();
            } else if (shown(newcomerTag::battleClock) && gameData().fightUIPanel) {
                playBattle();
                settle();
            } else if (shown(newcomerTag::levelUpRays)) {
                tapAt(winSize().centre());
                settle();
            } else if (shown(newcomerTag::leaveDefeat) && gameData().fightUIPanel) {
                tap(newcomerTag::leaveDefeat);
            } else {
                return;
            }
        }
    }

    void followTo(int id) {
        follow([id](int shownId) { return shownId == id; });
        // `follow` also returns when nothing is shown or an alert appears, so arrival has to be
        // checked.
        if (stepOnShow() != id) giveUp(fmt::format("the step {} is not reached", id));
    }

    void logInAgain() {
        if (!current<NetAlert>()) deliver(code::resReLogin, Res1014ReLogin());
        tap(entryTag::alertButton, current<NetAlert>());
        enterServer();
    }

    void expectUnhindered() {
        wait(1);
        const Guidelines* guide = gameData().guideLayer;
        // The streamed text is evaluated only on failure, and failure implies a guide, so the null
        // case never reaches `currentStep()`.
        EXPECT_TRUE(!guide || guide->touchMode() == TouchMode::none) << "at step " << guide->currentStep()->f_id;
        EXPECT_EQ(Director::getInstance()->scheduler().timeScale(), 1);
    }

    static bool isRecorded(int id) { return gameData().guideDoneServer.contains(std::to_string(id)); }

    static std::vector<std::string> fieldedNames() {
        std::vector<std::string> names;
        for (const auto& [id, pet] : gameData().pets) {
            if (pet.position() > 0) names.push_back(pet.name());
        }
        return names;
    }

    void expectFruitsOfTheTutorial() {
        EXPECT_EQ(gameData().pets.size(), 5u);
        EXPECT_THAT(fieldedNames(), testing::Contains("张辽"));
        EXPECT_TRUE(std::ranges::any_of(gameData().equipItems, [](const auto& item) { return item.second.isuse(); }));
        EXPECT_EQ(sentCount(code::reqRewardSignReward), 1);
        expectStateOfFreshLogin();
    }

    // Wins by default. A test may put in another outcome; `follow` also handles the screen of a
    // defeat.
    std::function<void()> playBattle = [] { decideBattle(true); };
    std::vector<int> obeyed;
};

}  // namespace kestal::test
