/*
 * Checks that the newcomer's guide can be finished by touching where it points, that its boards
 * leave the important things in view, and that a lost battle, a refusal, a lost report or a new
 * log-in does not strand the player. A test logs a player in and then drives the steps with
 * followTo(), obey() and follow(). The callback given to follow() sees the id of each step and
 * halts there by returning true. stepOnShow() then tells what is left, with 0 for no step, and
 * isRecorded() tells what has been kept.
 */
#include "battle/field/Formation.h"
#include "battle/tower/PaTaScene.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "flows/NewcomerTest.h"

namespace kestal::test {
namespace {

using testing::Contains;

constexpr int liuBei = 1009;
constexpr int towerLesson = 110;
constexpr int adviceBoard = 8;
constexpr int aimingHint = 97;
constexpr int skillPoints = 95;

namespace tag {
constexpr int stageList = 345;
constexpr int sweep = 14320;
constexpr int closeSweep = 13618;
}  // namespace tag

class Tutorial : public NewcomerTest {
protected:
    /// A player who has had the first lessons, and has since grown as `arrange` has him.
    void logInAsVeteran(const server::Server::Edit& arrange) {
        logIn([&](auto& player) {
            std::vector<int> firstLessons;
            for (int id = 1; id <= step::farewell; ++id) {
                // placeFourth is held back, so that the tests that raise the level to 3 can still
                // meet it.
                if (id != step::placeFourth) firstLessons.push_back(id);
            }
            player.finishGuideSteps(firstLessons);
            // Runs last, so that `arrange` has the final word on the player.
            arrange(player);
        });
    }

    void followAndLook() {
        follow([this](int id) {
            snapshot("zhiyin", id == step::recruit ? "" : std::to_string(id));
            return false;
        });
    }

    void expectBoardsInView() {
        const Rect window{{}, winSize()};
        for (const auto* picture : all<Image>(gameData().guideLayer)) {
            const Rect area = picture->boundsInWorld();
            if (picture->tag() == newcomerTag::highlight) continue;
            // Two opposite corners are enough, as both rectangles are upright.
            EXPECT_TRUE(window.contains(area.origin) && window.contains({area.right(), area.top()}))
                << "at step " << stepOnShow();
        }
    }

    /// The board that gives advice leaves the widget that it points at in view.
    void expectTargetInView() {
        Guidelines* guide = gameData().guideLayer;
        const Node* board = shown(adviceBoard, guide);
        if (!board) return;
        const Vec2 spot = find(newcomerTag::highlight, guide)->worldPosition();
        // Several nodes may bear the name the step asks for, so only one that also lies under the
        // highlight is the target. With a pop-up open the search keeps to it, because a namesake
        // on the screen beneath could lie under the same spot.
        for (const Node* node : all<Node>(current<PopUpPanel>() ? current<PopUpPanel>() : scene())) {
            if (node->name() != guide->currentStep()->f_button_name || !node->boundsInWorld().contains(spot)) continue;
            EXPECT_FALSE(board->boundsInWorld().touches(node->boundsInWorld()))
                << "at step " << stepOnShow() << " the board covers " << node->name();
        }
    }
};

class TutorialInWindow : public Tutorial, public testing::WithParamInterface<Size> {};

TEST_P(TutorialInWindow, IsFinishedByTouchingWhereItPoints) {
    Director::getInstance()->setFrameSize(GetParam());
    walkToHub();
    follow([this](int) {
        expectBoardsInView();
        expectTargetInView();
        return false;
    });
    EXPECT_EQ(obeyed.back(), step::farewell);
    expectUnhindered();
    expectFruitsOfTheTutorial();

    // The new log-in brings the progress back from the server, so a step finished only on the
    // client's side would show the guide again.
    logInAgain();
    EXPECT_FALSE(gameData().guideLayer);
}

// The board that points at the role skill leaves the points it costs in view; the next board and the battle's own hint
// both tell the player to touch the field, and he reads both.
TEST_P(TutorialInWindow, LeavesTheSkillPointsAndTheHintToAimTheRoleSkillInView) {
    Director::getInstance()->setFrameSize(GetParam());
    walkToHub();
    followTo(step::pickSkill);
    EXPECT_FALSE(find(adviceBoard, gameData().guideLayer)->boundsInWorld().touches(find(skillPoints)->boundsInWorld()));
    followTo(step::aimSkill);
    const Rect hint = find(aimingHint)->boundsInWorld();
    EXPECT_FALSE(find(adviceBoard, gameData().guideLayer)->boundsInWorld().touches(hint));
    EXPECT_FALSE(find(newcomerTag::highlight, gameData().guideLayer)->boundsInWorld().touches(hint));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialInWindow, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}));

TEST_F(Tutorial, EveryFirstLessonHasItsPicture) {
    walkToHub();
    followAndLook();
}

TEST_F(Tutorial, LaterLevelsBringLaterLessons) {
    logInAsVeteran([](auto& player) { player.setLevel(15); });
    // Each turn follows the lessons that the screen now has, and then builds the hub anew so that
    // the next one can appear. The loop ends when a fresh hub has nothing to teach.
    while (stepOnShow()) {
        followAndLook();
        show(MainScene::scene());
    }
    tap(hub::chapter(1));
    followAndLook();
    EXPECT_EQ(fieldedNames().size(), 4u);
    // Goes through the whole table of guides, so a lesson that never came up fails here, even
    // though nothing was on show to miss.
    for (const auto& [screen, steps] : gameData().guides) {
        for (const auto& each : steps) EXPECT_TRUE(isRecorded(each->f_id)) << each->f_id;
    }
}

TEST_F(Tutorial, TheBattleWaitsUntilTheRoleSkillIsCast) {
    walkToHub();
    followTo(step::pickSkill);
    const int points = gameData().fightMp;
    const auto formations = Formation::ofSide(FormationFriend).size();
    obey();
    wait(3);
    // Three seconds have passed and the clock has not moved, so the battle is standing still. The
    // same wait after the cast must move it; without that second check a clock that never starts
    // would pass as well.
    EXPECT_EQ(text(newcomerTag::battleClock), "00:00");

    ASSERT_EQ(stepOnShow(), step::aimSkill);
    obey();
    EXPECT_LT(gameData().fightMp, points);
    EXPECT_EQ(Formation::ofSide(FormationFriend).size(), formations + 1);
    wait(3);
    EXPECT_NE(text(newcomerTag::battleClock), "00:00");
}

TEST_F(Tutorial, GoesOnAfterALostBattle) {
    playBattle = [] { decideBattle(false); };
    walkToHub();
    follow();
    EXPECT_EQ(obeyed.back(), step::farewell);
    expectFruitsOfTheTutorial();
}

TEST_F(Tutorial, ResumesAfterANewLogInAtEachStep) {
    walkToHub();
    std::set<int> interrupted;
    const auto followWithInterruptions = [&] {
        for (;;) {
            // insert() reports true only for an id not met before, so each step is broken off at
            // its first showing and let through at the next. If step 10 halts the walk and comes
            // back after the log-in, it is obeyed, and the walk halts at the next new id. Each
            // log-in uses up one id, which is why the loop ends.
            follow([&](int id) { return interrupted.insert(id).second; });
            if (!stepOnShow()) return expectUnhindered();
            logInAgain();
        }
    };
    followWithInterruptions();
    EXPECT_TRUE(isRecorded(step::claim));

    // The ways out of these were cut short, and are shown at the next visit.
    for (const int button : {hub::tavern, hub::generals, hub::signIn}) {
        tap(button);
        followWithInterruptions();
    }
    EXPECT_TRUE(isRecorded(step::farewell));
    expectFruitsOfTheTutorial();
}

TEST_F(Tutorial, NoRefusalHoldsThePlayerUp) {
    const std::vector refused{code::reqRandomPetList,   code::reqRefreshPetList,   code::reqGotPet,
                              code::reqChangePosition,  code::reqQueryBattleStage, code::reqCheckFightStart,
                              code::reqFightStage,      code::reqItemWear,         code::reqGetSignRewardInfo,
                              code::reqRewardSignReward};
    for (const int request : refused) refuseNext(request);
    walkToHub();
    // Allows one visit for each refusal: ten requests are refused, so at worst ten visits are
    // needed, the first of them without a new log-in. The player must be free to go on after every
    // one, not only at the end.
    for (std::size_t visit = 0; visit < refused.size() && !isRecorded(step::farewell); ++visit) {
        if (visit > 0) logInAgain();
        follow();
        expectUnhindered();
    }
    EXPECT_TRUE(isRecorded(step::farewell));
}

// The first lessons, in the order in which they come.
constexpr int firstLessons[] = {10, 11, 12, 13, 14, 15, 20, 3,  21, 60, 61, 62,
                                64, 65, 66, 67, 70, 71, 72, 73, 80, 81, 82, 83};

class TutorialLeftAtAStep : public Tutorial, public testing::WithParamInterface<int> {
protected:
    static int recruitTokens() {
        // Both kinds are added up, so that it does not matter which of them a draw would take.
        return gameData().itemCount(itemId::firstTavernToken) + gameData().itemCount(itemId::firstTavernGiftToken);
    }
};

TEST_P(TutorialLeftAtAStep, CostsThePlayerNothingWhenHeComesBack) {
    walkToHub();
    followTo(GetParam());
    logInAgain();
    // Its one draw is free, so no token is ever spent, however often a step is taken again.
    int tokens = recruitTokens();
    const auto spendsNoToken = [&](int id) {
        EXPECT_GE(recruitTokens(), tokens) << "before the step " << id;
        // The mark moves with the count, so that tokens gained on the way are guarded too: 1, 2, 1
        // fails at the third step, although it never falls below the start.
        tokens = recruitTokens();
        return false;
    };
    follow(spendsNoToken);
    // The way out of the sign-in was cut short, and is shown at the next visit.
    if (!isRecorded(step::farewell)) {
        tap(hub::signIn);
        follow(spendsNoToken);
    }
    // The callback looks only before a step, so this last call covers the step that came after the
    // final look. The 0 stands for no step.
    spendsNoToken(0);
    EXPECT_TRUE(isRecorded(step::farewell));
    expectUnhindered();
    expectFruitsOfTheTutorial();
}

INSTANTIATE_TEST_SUITE_P(FirstLessons, TutorialLeftAtAStep, testing::ValuesIn(firstLessons));

TEST_F(Tutorial, ALessonOfANewLevelFindsItsButtonAfterASweep) {
    logIn([](auto& player) {
        std::vector<int> others;
        for (int id = 1; id < 200; ++id) {
            if (id != towerLesson) others.push_back(id);
        }
        player.finishGuideSteps(others);
        // One level short of the tower, with every other lesson finished, so that nothing is on
        // show at the hub. The sweep then has to bring the missing level, and the tower's lesson
        // must appear once its window is closed.
        player.setLevel(constantValue(constant::towerLevel) - 1);
        player.giveMonthCard();
        player.clearStage(101);
        player.addStamina(1000);
    });
    EXPECT_EQ(stepOnShow(), 0);
    tap(hub::chapter(1));
    tap(row(tag::stageList, 0));
    tap(tag::sweep);
    waitUntil([&] { return shown(tag::closeSweep) != nullptr; });
    tap(tag::closeSweep);
    ASSERT_EQ(stepOnShow(), towerLesson);
    obey();
    EXPECT_TRUE(current<PaTaScene>());
}

class TutorialLosingReport : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialLosingReport, RepeatsALessonWhoseDeedIsDoneWithoutHoldingThePlayerUp) {
    walkToHub();
    followTo(GetParam());
    // The deed itself goes through, but the report that the step is done gets lost. The server
    // therefore still counts the lesson as open and shows it again after the log-in, when what it
    // teaches has already been done; follow() must get past it all the same.
    failNext(code::reqDoneGuide);
    obey();
    logInAgain();
    EXPECT_NE(stepOnShow(), 0);
    follow();
    expectUnhindered();
}

INSTANTIATE_TEST_SUITE_P(Deeds, TutorialLosingReport,
                         testing::Values(step::recruit, step::saveFormation, step::wear, step::claim));

TEST_F(Tutorial, AReserveLedByADoubleOfAFieldedGeneralDoesNotHoldItUp) {
    logInAsVeteran([](auto& player) {
        player.setLevel(3);
        // No slot is given, unlike for a general who is to be fielded, so he stays in the reserve.
        player.addGeneral({.model = liuBei});
    });
    tap(hub::chapter(1));
    follow();
    EXPECT_THAT(obeyed, Contains(step::placeFourth));
    EXPECT_TRUE(current<MainScene>());
    expectUnhindered();
}

TEST_F(Tutorial, AnEmptyReserveDoesNotHoldItUp) {
    logInAsVeteran([](auto& player) {
        player.setLevel(3);
        player.removeGenerals();
    });
    tap(hub::chapter(1));
    follow();
    // With nobody to place, the step cannot be obeyed and stays on show after follow(). The guide
    // must exist before the next line reads its step, hence the ASSERT; expectUnhindered() then
    // checks that the player can go on regardless.
    ASSERT_TRUE(gameData().guideLayer);
    EXPECT_EQ(gameData().guideLayer->currentStep()->f_id, step::placeFourth);
    expectUnhindered();
}

}  // namespace
}  // namespace kestal::test
