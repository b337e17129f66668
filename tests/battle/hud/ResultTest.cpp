/*
 * Checks what follows a decided battle: the report sent to the server, the result or defeat
 * screen, the level-up laid over it and the ways out. rout() wipes out one side and waits for the
 * report, so an answer or a refusal has to be scripted before that call. The answer fills the
 * result with coins, items and generals, and closing a level-up gives the result its turn again.
 */
#include "battle/hud/FightShengjiPanel.h"
#include "battle/hud/HudTest.h"
#include "battle/stages/BattleSelectPanel.h"
#include "core/hub/MainScene.h"
#include "core/ui/Guidelines.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int starFrame = 109;
constexpr int stars[] = {110, 111, 112};
constexpr int stageName = 124;
constexpr int stageKind = 126;
constexpr int time = 125;
constexpr int coins = 130;
constexpr int itemCounts[] = {127, 139};
constexpr int level = 147;
constexpr int levelRose = 154;
constexpr int again = 155;
constexpr int returnAfterVictory = 158;
constexpr int oldLevel = 165;
constexpr int newLevel = 168;
constexpr int pause = 105;
constexpr int lostStageName = 185;
constexpr int returnAfterDefeat = 188;
constexpr int generals = 216;
}  // namespace tag

class Result : public HudTest {
protected:
    int starsShown() {
        return std::ranges::count_if(tag::stars, [&](int star) { return shown(star) != nullptr; });
    }
    Req2003FightStage report() { return lastSent<Req2003FightStage>(code::reqFightStage); }
};

TEST_F(Result, ANewPlayerWinsFightsAgainRisesALevelAndReturns) {
    reachPreview();
    const auto coins = gameData().getRoleInfo()->coin();
    start();
    // The armies fight this one out by themselves, hence the long limit; the number of stars is
    // not known beforehand and is compared with the report.
    ASSERT_TRUE(waitUntil([&] { return shown(tag::again); }, 120));
    wait(0.6f);
    snapshot("fightrt");
    EXPECT_EQ(starsShown(), report().stars());
    // The label shows the gain, not the balance: 100 coins before and 150 after read as 50.
    EXPECT_EQ(text(tag::coins), std::to_string(gameData().getRoleInfo()->coin() - coins));
    EXPECT_TRUE(heard(sound::victory));
    EXPECT_FALSE(current<FightShengjiPanel>());

    tap(tag::again);
    EXPECT_EQ(sentCount(code::reqCheckFightStart), 1);
    EXPECT_EQ(Formation::ofSide(FormationFriend).size(), 3);
    start();
    rout(FormationEnemy);
    snapshot("shengji");
    EXPECT_EQ(text(tag::oldLevel), "1");
    EXPECT_EQ(text(tag::newLevel), "2");
    EXPECT_EQ(std::ranges::count(javaCalls, "roleUpLevel", &JavaCall::method), 1);

    // The return button lies under the level-up, so this touch closes the level-up and nothing
    // more; the second tap leaves.
    tapAt(find(tag::returnAfterVictory)->worldPosition());
    settle();
    EXPECT_FALSE(current<FightShengjiPanel>());
    EXPECT_EQ(gameData().currentPanelId, PanelId::fightResult);
    tap(tag::returnAfterVictory);
    EXPECT_TRUE(current<BattleSelectPanel>());
    expectStateOfFreshLogin();
}

// An Esc pressed while the screen fades is meant for the screen that comes: into the battle, and back from it.
TEST_F(Result, AnEscPressedDuringAFadeBringsTheExitBoxOnceTheNewScreenStands) {
    const auto exitBoxes = [&] {
        return std::ranges::count_if(javaCalls,
                                     [](const JavaCall& call) { return call.method.starts_with("exitGame"); });
    };
    auto* director = Director::getInstance();
    const auto escDuringTheFadeOf = [&](int button) {
        press(find(button));
        release();
        ASSERT_TRUE(waitUntil([&] { return director->isChangingScene(); }));
        const auto before = exitBoxes();
        director->backKeyPressed();
        frame();
        // The key is held back, not dropped: no box during the fade, one as soon as it ends, and
        // still that one a second later.
        EXPECT_EQ(exitBoxes(), before);
        waitUntil([&] { return !director->isChangingScene(); });
        frame();
        EXPECT_EQ(exitBoxes(), before + 1);
        wait(1);
        EXPECT_EQ(exitBoxes(), before + 1);
    };
    logIn();
    tap(hub::chapter(1));
    escDuringTheFadeOf(fightButton);
    EXPECT_TRUE(current<FightScene>());
    start();
    rout(FormationEnemy);
    ASSERT_TRUE(waitUntil([&] { return shown(tag::returnAfterVictory); }));
    settle();
    escDuringTheFadeOf(tag::returnAfterVictory);
    EXPECT_TRUE(current<MainScene>());
}

// The tutorial goes on from the result, whether a touch closes the level-up or the battle ends with it on show.
TEST_F(Result, TheLevelUpHandsTheResultBackToTheTutorialHoweverItLeaves) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a touch", [&] { tapAt(winSize().centre()); }},
        {"the scene replaced", [] { scenes::showHub(); }},
    };
    reachPreview();
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        start();
        Res2004FightState risen;
        risen.set_isag(1);
        *risen.mutable_roleinfo() = *gameData().getRoleInfo();
        risen.mutable_roleinfo()->set_level(gameData().getRoleInfo()->level() + 1);
        script(code::reqFightStage, code::resFightState, risen);
        rout(FormationEnemy);
        ASSERT_TRUE(current<FightShengjiPanel>());
        ASSERT_EQ(gameData().currentPanelId, PanelId::roleLevelUp);

        // The step is put in after the level-up is on show, so it can start when the result's id
        // becomes current again, not earlier.
        auto* step = make<GuideValue>();
        step->f_id = 999;
        step->f_guide_type = 2;
        step->f_context = step->f_button_name = "0";
        gameData().guides = {{static_cast<int>(PanelId::fightResult), {step}}};
        gameData().guideEnabled = true;
        leave();
        ASSERT_TRUE(waitUntil([&] { return !current<FightShengjiPanel>(); }, 2));
        EXPECT_EQ(gameData().currentPanelId, PanelId::fightResult);
        ASSERT_TRUE(gameData().guideLayer);
        EXPECT_EQ(gameData().guideLayer->currentStep(), step);
        gameData().guideEnabled = false;
        gameData().guideLayer->removeFromParent();
        settle();
        // The touch leaves the result standing, and the next pass needs a new preview to start
        // from. After the scene is replaced there is no such button.
        if (shown(tag::again)) tap(tag::again);
    }
}

TEST_F(Result, StarsAndTheReportFollowTheTimeAndTheKindOfFight) {
    reachPreview();
    const std::string firstStageName = SqliteHelper::getInstance()->getStageWithIndex(firstStage)->f_name;
    struct Case {
        FightType type;
        int seconds;
        const char* clock;
        int stars;
        const char* fanfare;
        std::optional<std::string> stageName;  ///< a tower floor shows the tower's, as the layout has it
    };
    // The stage rows sit on either side of the 60-second limit, 3 stars at 60 and 2 at 61. A tower
    // floor can end with no star and still plays the one-star fanfare, while an arena battle shows
    // none and plays the victory sound.
    for (const auto& fight : {Case{FightTypeStage, 60, "01:00", 3, sound::threeStars, firstStageName},
                              {FightTypeStage, 61, "01:01", 2, sound::twoStars, firstStageName},
                              {FightTypeTower, 180, "03:00", 1, sound::oneStar, "通天塔"},
                              {FightTypeTower, 725, "12:05", 0, sound::oneStar, "通天塔"},
                              {FightTypeArena, 59, "00:59", 0, sound::victory, std::nullopt}}) {
        SCOPED_TRACE(fight.clock);
        previewAs(fight.type);
        start();
        script(code::reqFightStage, code::resFightState, Res2004FightState());
        sounds.clear();
        // rout() sets the clock to one second less, so the next tick decides the battle at the
        // row's time, as 724 becomes 725.
        rout(FormationEnemy, fight.seconds);
        EXPECT_EQ(text(tag::time), fight.clock);
        EXPECT_EQ(starsShown(), fight.stars);
        EXPECT_EQ(shown(tag::stageName) ? std::optional(text(tag::stageName)) : std::nullopt, fight.stageName);
        EXPECT_EQ(shown(tag::stageKind) != nullptr, fight.type == FightTypeStage)
            << "a mark only beside a stage's name";
        if (fight.seconds == 180 || fight.type == FightTypeArena) {
            wait(0.6f);
            snapshot("fightrt", fight.type == FightTypeArena ? "arena" : "tower");
        }
        EXPECT_TRUE(heard(fight.fanfare));
        EXPECT_TRUE(shown(tag::starFrame));
        if (fight.type == FightTypeArena) {
            EXPECT_FALSE(heard(sound::oneStar) || heard(sound::twoStars) || heard(sound::threeStars));
        }
        EXPECT_FALSE(shown(tag::again));
        EXPECT_EQ(report().stars(), fight.stars);
        // An unset stars field also reads as 0, so has_stars() is what tells an arena report from
        // a tower floor won without a star.
        EXPECT_EQ(report().has_stars(), fight.type != FightTypeArena);
        // previewAs() gives an enemy role id in every mode, so the 0 shows that stage and tower
        // reports leave it out. The id is 2^40 and would not survive being cut to 32 bits.
        EXPECT_EQ(report().roleid(), fight.type == FightTypeArena ? gameData().enemyRoleId : 0);
        EXPECT_EQ(report().has_towerlevel(), fight.type == FightTypeTower);
    }
    expectStateOfFreshLogin();
}

TEST_F(Result, RisenGeneralsLeadRowsOfFiveAndTwoItemsAreShown) {
    reachPreview();
    Res2004FightState answer;
    int level = 1;
    for (const auto& [id, pet] : gameData().pets) {
        *answer.add_petinfo() = pet;
        answer.mutable_petinfo()->rbegin()->set_level(level++);
    }
    for (int stranger = 1; stranger <= 3; ++stranger) {
        auto* pet = answer.add_petinfo();
        pet->set_id(-stranger);
        pet->set_modelid(1000 + stranger);
        pet->set_level(level++);
    }
    // The three items carry counts of 0, 1 and 2; two are shown, the first even as "x0", and the
    // third stays out of the player's items as well.
    for (int item = 1; item <= 3; ++item) {
        answer.add_additems()->set_itemmodeid(item);
        answer.mutable_additems()->rbegin()->set_num(item - 1);
    }
    script(code::reqFightStage, code::resFightState, answer);
    start();
    rout(FormationEnemy);
    snapshot("fightrt", "many");

    ASSERT_EQ(rowCount(tag::generals), 2);
    std::vector<std::string> cards;
    for (Node* card : row(tag::generals, 0)->children()) {
        cards.push_back(text(tag::level, card) + (shown(tag::levelRose, card) ? "+" : ""));
    }
    // Generals that rose come first, highest level first; those without the mark follow in the
    // answer's order, and what exceeds five goes into the second row.
    EXPECT_THAT(cards, ElementsAre("4+", "3+", "2+", "1", "5"));
    EXPECT_EQ(text(tag::itemCounts[0]), "x0");
    EXPECT_EQ(text(tag::itemCounts[1]), "x1");
    EXPECT_EQ(gameData().itemCount(3), 0);
}

TEST_F(Result, ADefeatIsReportedInFullAndALateAnswerShowsItsResultOverIt) {
    reachPreview(atLevel(2));
    // Speed 2 is set before the start so that a time scale of 1 at the report proves a reset.
    gameData().battleSpeed = 2;
    start();
    // The speed is back to normal and the fighting layout gone by the time the report leaves, and the defeat's
    // own layout comes after it.
    struct {
        // The starting values are the opposite of what is expected, so the checks below fail if
        // the script never runs.
        float timeScale = 0;
        bool fighting = true, defeat = true;
    } atReport;
    // Runs as the report leaves, notes the state of the screen at that moment and passes the
    // request on for a real answer.
    script(code::reqFightStage, [&](const Request& report) {
        atReport = {timeScale(), shown(tag::pause) != nullptr, shown(tag::returnAfterDefeat) != nullptr};
        return http::perform(report.http);
    });
    rout(FormationFriend);
    EXPECT_EQ(atReport.timeScale, 1);
    EXPECT_FALSE(atReport.fighting);
    EXPECT_FALSE(atReport.defeat);
    snapshot("fightfl");
    EXPECT_EQ(text(tag::lostStageName), "涿郡募兵");
    EXPECT_TRUE(heard(sound::defeat));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(report().ShortDebugString(),
              "battleId: 1 stageId: 101 win: false useTime: 20 stars: 0 roleId: 0 type: 1 towerLevel: 0");
    expectStateOfFreshLogin();

    Res2004FightState late;
    *late.mutable_roleinfo() = *gameData().getRoleInfo();
    late.mutable_roleinfo()->set_level(9);
    late.set_coin(70);
    // The answer arrives once the defeat is already on show; it still updates the role and opens a
    // victory with its level-up.
    deliver(code::resFightState, late);
    EXPECT_EQ(gameData().getRoleInfo()->level(), 9);
    EXPECT_TRUE(heard(sound::victory));
    ASSERT_TRUE(current<FightShengjiPanel>());
    tapAt(winSize().centre());
    settle();
    wait(0.6f);
    snapshot("fightrt", "late");
    EXPECT_EQ(text(tag::coins), "70");
    EXPECT_TRUE(shown(tag::lostStageName)) << "the defeat stays on show beneath";
    tap(tag::returnAfterVictory);
    EXPECT_TRUE(current<BattleSelectPanel>());
}

TEST_F(Result, ARefusedVictoryLeavesAWayBack) {
    reachPreview();
    start();
    refuseNext(code::reqFightStage);
    rout(FormationEnemy);
    snapshot("fightfl", "refused");
    // A refused report of a won battle brings the defeat layout's return button without the defeat
    // sound, so the player is not left stuck.
    EXPECT_FALSE(heard(sound::defeat));
    tap(tag::returnAfterDefeat);
    EXPECT_TRUE(current<BattleSelectPanel>());
    expectStateOfFreshLogin();
}

}  // namespace
}  // namespace kestal::test
