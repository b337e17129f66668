/*
 * Opens the stage panel of a chapter, taps its nodes by tag, and compares labels, check boxes,
 * toasts, sent requests and the shared `gameData()` with what the tap should have caused. A test
 * gets its panel in one of two ways: it logs in with an arranged player and taps a chapter on the
 * hub, or it delivers a hand-made chapter answer, which fixes stars, fights and month card
 * directly. From there a tap on fight leads to the preview, the battle and back, and a tap on
 * sweep leads to a list of results. Much of what is checked is whether the panel returns when the
 * hub is shown again, which depends on who closed it.
 */
#include "battle/stages/BattleSelectPanel.h"
#include "battle/stages/ShaodangResultPanel.h"
#include "battle/stages/XJJjiangLiPanel.h"
#include "core/data/Constants.h"
#include "core/hub/MainScene.h"
#include "support/Battles.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
// The tags from here to `sweepCount` are looked up on the chapter's panel. `selection` and
// `fightsToday` are searched within one row of `stageList`, because each row has its own.
constexpr int close = 306;
constexpr int commonMode = 160;
constexpr int eliteMode = 161;
constexpr int starTotal = 163;
constexpr int chests[] = {180, 181, 182};
constexpr int stageList = 345;
constexpr int selection = 193;
constexpr int fightsToday = 192;
constexpr int coins = 167;
constexpr int drops[] = {189, 190};
constexpr int dropCounts[] = {309, 310};
constexpr int fight = 162;
constexpr int sweep = 14320;
constexpr int sweepBlocked = 15597;
constexpr int sweepCount = 14939;

constexpr int giftCount = 1936;
constexpr int closeGift = 1928;

constexpr int sweepList = 13613;
constexpr int sweepTitle = 13612;
constexpr int sweepItems[] = {13597, 13598, 13599};
constexpr int closeSweep = 13618;

constexpr int startBattle = 52;
constexpr int leavePreview = 53;
constexpr int leaveVictory = 158;

// These two are buttons on the hub that open chapters outside the run reached by `hub::chapter`.
constexpr int firstLegend = 9705;
constexpr int firstTrial = 545;
}  // namespace tag

// The ids of chapter 1 run on from here in list order, so row i shows stage 101 + i: row 1 is
// compared with the static row of stage 102.
constexpr int firstStage = 101;

StageValue* stageRow(int id) { return SqliteHelper::getInstance()->getStageWithIndex(id); }

class Stages : public GameTest {
protected:
    void openFirstChapter(const server::Server::Edit& arrange = {}) {
        logIn(arrange);
        tap(hub::chapter(1));
    }

    /// Opens the panel anew with only its first stage unlocked.
    void reopenWith(int stars, int fightsToday, bool monthCard) {
        // The answer is delivered without a request, so its values need not match what the server
        // holds for the player. It names a single stage; the others of the chapter are left for
        // the panel to fill in.
        Res2002Battle chapter;
        chapter.set_battleid(1);
        chapter.set_ismonthcard(monthCard);
        auto* stage = chapter.add_stages();
        stage->set_stageid(firstStage);
        stage->set_isable(1);
        stage->set_stars(stars);
        stage->set_daycount(fightsToday);
        deliver(code::resBattle, chapter);
    }

    // The row must be given for a tag that is repeated in a list, or the search would not say
    // which row it means.
    bool isChecked(int box, Node* within = nullptr) { return find<CheckBox>(box, within)->isSelected(); }
    bool isSelected(int index) { return isChecked(tag::selection, row(tag::stageList, index)); }
};

// An empty piece is dropped only at the start or the end: "1||2" keeps the one in its middle,
// while "|" and an empty text give no pieces at all.
TEST(SplitByBar, ABarAtEitherEndMakesNoPiece) {
    using Pieces = std::vector<std::string>;
    for (const auto& [text, pieces] : std::map<std::string, Pieces>{{"1|2|3", {"1", "2", "3"}},
                                                                    {"|1|2", {"1", "2"}},
                                                                    {"1||2", {"1", "", "2"}},
                                                                    {"1|", {"1"}},
                                                                    {"|", {}},
                                                                    {"", {}}}) {
        EXPECT_EQ(splitByBar(text), pieces) << text;
    }
}

TEST_F(Stages, TheNextStageIsSelectedAndALockedOneCannotBe) {
    openFirstChapter([](auto& player) {
        // The division is a whole one, so the six stages get 3, 3, 2, 2, 1 and 1 stars. That makes
        // the 12 of the total below, and leaves the seventh stage, at index 6, as the next to
        // fight.
        for (int i = 0; i < 6; ++i) player.clearStage(firstStage + i, 3 - i / 2);
    });
    snapshot("battleselect");
    EXPECT_EQ(text(tag::starTotal), "12/30");
    EXPECT_TRUE(isSelected(6));

    tap(row(tag::stageList, 1));
    // Row 7 lies one past the next stage and is still locked, so this tap must leave the selection
    // on row 1, chosen just before.
    tap(row(tag::stageList, 7));
    EXPECT_TRUE(isSelected(1));
    EXPECT_FALSE(isSelected(6));
    // The reward shown follows the selection: it now belongs to the stage of row 1.
    EXPECT_EQ(text(tag::coins), std::to_string(stageRow(firstStage + 1)->f_reward_coin));

    tap(tag::close);
    EXPECT_FALSE(current<BattleSelectPanel>());
}

TEST_F(Stages, EachDropKeepsItsCellAndShowsItsCountAsItStands) {
    openFirstChapter();
    // The record counts its rewards from 1 and the cells count from 0, so cell 0 shows reward 1.
    EXPECT_EQ(text(tag::dropCounts[0]), fmt::format("x{}", stageRow(firstStage)->f_reward_item_count[1]));
    tap(tag::close);
    // Reward 1 loses its item and reward 2 keeps its item with a count of 0. The first cell must
    // then stay empty without the second moving into it, and the zero must be shown as "x0". The
    // panel is closed before the edit and opened after it, to be built from the changed row.
    editStaticData(
        fmt::format("UPDATE t_stage SET f_reward_item1 = 0, f_reward_item2_count = 0 WHERE f_id = {}", firstStage));
    tap(hub::chapter(1));
    EXPECT_FALSE(shown(tag::drops[0]));
    ASSERT_TRUE(shown(tag::drops[1]));
    EXPECT_EQ(text(tag::dropCounts[1]), "x0");
}

TEST_F(Stages, EliteStagesTakeAllThirtyStarsOfAChapterOfTheStory) {
    logIn([](auto& player) {
        player.setLevel(10);
        for (const int chapter : {1, 1001}) player.clearChapter(chapter);
        // Chapter 2 gets 2 + 9 * 3 = 29 stars, one short of the 30 that open elite mode.
        for (int i = 0; i < 10; ++i) player.clearStage(201 + i, i == 0 ? 2 : 3);
    });
    // Chapter 2 lacks a star. The other chapter was cleared in full above, but is not one of the
    // story, so elite mode stays disabled there too.
    for (const int button : {hub::chapter(2), tag::firstLegend}) {
        tap(button);
        EXPECT_FALSE(find(tag::eliteMode)->isEnabled()) << button;
        EXPECT_TRUE(isChecked(tag::commonMode));
        tap(tag::close);
    }
    tap(tag::firstTrial);
    snapshot("battleselect", "trial");
    tap(tag::close);
    tap(hub::chapter(1));
    // With all 30 stars the chapter opens in elite mode by itself, and the total counts that
    // mode's stars alone: 0 here, 30 after the switch to common mode.
    EXPECT_TRUE(isChecked(tag::eliteMode));
    EXPECT_EQ(text(tag::starTotal), "0/30");
    tap(tag::commonMode);
    EXPECT_FALSE(isChecked(tag::eliteMode));
    EXPECT_EQ(text(tag::starTotal), "30/30");
}

TEST_F(Stages, AChestShowsWhatWasGainedAndStaysShutWhenRefused) {
    openFirstChapter([](auto& player) {
        player.clearChapter(1);
        // Four elite stages are enough for the first chest and too few for the second.
        for (int i = 0; i < 4; ++i) player.clearStage(151 + i);
        // The player already holds four of the item in the chest. The gift panel must still say
        // "x1", the number gained and not the number held.
        player.addItem(SqliteHelper::getInstance()->getBattleWithIndex(1)->f_cream_reward[1], 4);
    });
    EXPECT_FALSE(find(tag::chests[1])->isEnabled());
    refuseNext(code::reqGetStarReward);
    tap(tag::chests[0]);
    // The tick stands for a chest that was emptied, so a refused request must not leave one
    // behind.
    EXPECT_FALSE(isChecked(tag::chests[0]));
    wait(5);

    tap(tag::chests[0]);
    snapshot("xjjiangli");
    // The panel is in elite mode here, where the first chest is asked for as index 3 and not as 0.
    EXPECT_EQ(lastSent<Req2005GetStarReward>(code::reqGetStarReward).rewardindex(), 3);
    EXPECT_EQ(text(tag::giftCount), "x1");
    EXPECT_TRUE(heard(sound::chestOpens));
    tap(tag::closeGift);
    EXPECT_EQ(gameData().currentPanelId, PanelId::stageSelection);
    EXPECT_TRUE(isChecked(tag::chests[0]));
    // An emptied chest takes no more touches, so its reward cannot be asked for twice from this
    // panel.
    EXPECT_FALSE(find(tag::chests[0])->isTouchEnabled());

    tap(tag::commonMode);
    // The chests of the two modes are kept apart: emptying the first elite chest leaves the first
    // common one unticked.
    EXPECT_FALSE(isChecked(tag::chests[0]));
    expectStateOfFreshLogin();
}

TEST_F(Stages, AFightTakesStaminaAFightLeftTodayAndTheServersWord) {
    openFirstChapter();
    const Handle stage = stageRow(firstStage);
    // One point of stamina too few brings the first toast. The exact price is then enough, so that
    // the second tap fails on the day's limit alone. Both refusals are made before anything is
    // sent.
    gameData().getRoleInfo()->set_sp(stage->f_resume_sp - 1);
    tap(tag::fight);
    gameData().getRoleInfo()->set_sp(stage->f_resume_sp);
    reopenWith(1, stage->f_max_count, false);
    tap(tag::fight);
    EXPECT_THAT(toasts(), ElementsAre("当前体力不足！", "该关卡已经达到今日挑战上限！"));
    EXPECT_EQ(sentCount(code::reqCheckFightStart), 0);

    reopenWith(1, stage->f_max_count - 1, false);
    // The scripted answer leaves its result unset, which counts as a refusal: the request goes
    // out, but no fight begins.
    script(code::reqCheckFightStart, code::resResultFightStart, Res2008ResultFightStart());
    tap(tag::fight);
    EXPECT_EQ(lastSent<Req2007CheckFightStart>(code::reqCheckFightStart).stageid(), firstStage);
    // The chapter has been delivered three times by now, and each panel must have replaced the one
    // before it.
    EXPECT_EQ(all<BattleSelectPanel>().size(), 1u);
    EXPECT_EQ(gameData().fightType, FightTypeNone);
}

TEST_F(Stages, AfterAVictoryThePanelIsBackWithTheNextStageUntilThePlayerClosesIt) {
    openFirstChapter();
    tap(tag::fight);
    EXPECT_FALSE(current<MainScene>());
    EXPECT_EQ(gameData().mapName, stageRow(firstStage)->f_theme_image);
    tap(tag::startBattle);
    ASSERT_TRUE(fightToTheEnd());
    settle();
    tap(tag::leaveVictory);
    settle();

    ASSERT_TRUE(current<BattleSelectPanel>());
    EXPECT_EQ(text(tag::starTotal), "3/30");
    EXPECT_EQ(text(tag::fightsToday, row(tag::stageList, 0)), "1/20");
    // The fight cleared the stage at index 0, so the selection moves on to index 1.
    EXPECT_TRUE(isSelected(1));
    tap(tag::close);
    // A hub built anew brings the panel back after a fight. Once the player has closed it, that
    // must no longer happen.
    show(MainScene::scene());
    EXPECT_FALSE(current<BattleSelectPanel>());
    expectStateOfFreshLogin();
}

TEST_F(Stages, AfterASweepThePanelStillComesBackUntilThePlayerClosesIt) {
    openFirstChapter([](auto& player) { player.giveMonthCard(); });
    tap(tag::fight);
    tap(tag::startBattle);
    ASSERT_TRUE(fightToTheEnd());
    settle();
    tap(tag::leaveVictory);
    settle();
    tap(row(tag::stageList, 0));
    tap(tag::sweep);
    waitUntil([&] { return shown(tag::closeSweep) != nullptr; });
    tap(tag::closeSweep);
    // The sweep took the panel away and closing the results does not restore it. The wish to see
    // it again outlives the sweep, though, and is met by the next hub, until the player closes the
    // panel himself.
    EXPECT_FALSE(current<BattleSelectPanel>());

    show(MainScene::scene());
    ASSERT_TRUE(current<BattleSelectPanel>());
    tap(tag::close);
    show(MainScene::scene());
    EXPECT_FALSE(current<BattleSelectPanel>());
    expectStateOfFreshLogin();
}

TEST_F(Stages, ThePanelComesBackInTheModeOfTheLastFight) {
    openFirstChapter([](auto& player) { player.clearChapter(1); });
    // Common mode goes first because a full chapter opens in elite mode: a panel that forgot the
    // mode would come back with the wrong box ticked. The preview is left without a battle, so
    // opening it is enough to set the mode.
    for (const int mode : {tag::commonMode, tag::eliteMode}) {
        tap(mode);
        tap(tag::fight);
        tap(tag::leavePreview);
        settle();
        EXPECT_TRUE(isChecked(mode));
    }
}

TEST_F(Stages, ASweepTakesAMonthCardAndThreeStarsAndGoesAsFarAsStaminaAndTheDayAllow) {
    logIn();
    reopenWith(3, 0, false);
    tap(tag::sweepBlocked);
    EXPECT_THAT(toasts(), ElementsAre(constantText(constant::sweepLockedText)));
    reopenWith(2, 0, true);
    EXPECT_FALSE(shown(tag::sweep));

    gameData().getRoleInfo()->set_sp(25);
    // The smaller bound wins. Stamina of 25 pays for four sweeps; after 17 of the day's 20 fights
    // only three are left, and after 20 none.
    for (const auto& [fightsToday, count] : {std::pair(0, "4"), {17, "3"}, {20, "0"}}) {
        reopenWith(3, fightsToday, true);
        EXPECT_EQ(text(tag::sweepCount), count);
    }

    // Stamina that comes in while the panel is open changes neither the label nor what is asked for.
    reopenWith(3, 0, true);
    gameData().getRoleInfo()->set_sp(100);
    tap(tag::sweep);
    EXPECT_EQ(lastSent<Req2011QuickFightStage>(code::reqQuickFightStage).count(), 4);
}

TEST_F(Stages, ASweepListsItsRowsOneByOneAndThenLetsThePlayerGo) {
    openFirstChapter([](auto& player) {
        player.giveMonthCard();
        player.clearStage(firstStage);
    });
    tap(row(tag::stageList, 0));
    // The count is read beforehand, as the panel that shows it is gone after the tap.
    const auto count = std::stoul(text(tag::sweepCount));
    tap(tag::sweep);
    EXPECT_FALSE(current<BattleSelectPanel>());
    // Right after the tap some rows are still to come, and the close button stays hidden until the
    // list is done.
    EXPECT_LT(rowCount(tag::sweepList), count);
    EXPECT_FALSE(shown(tag::closeSweep));

    waitUntil([&] { return shown(tag::closeSweep) != nullptr; });
    wait(1);
    snapshot("sdjg");
    ASSERT_EQ(rowCount(tag::sweepList), count);
    // Titles count from 1 and rows from 0, so the last row bears the full count.
    EXPECT_EQ(text(tag::sweepTitle, row(tag::sweepList, count - 1)), fmt::format("第{}次扫荡获得", count));
    EXPECT_TRUE(shown(tag::sweepItems[0], row(tag::sweepList, count - 1)));
    EXPECT_FALSE(shown(tag::sweepItems[2], row(tag::sweepList, count - 1)));
    tap(tag::closeSweep);
    EXPECT_NE(text(hub::level), "1");
    EXPECT_THAT(javaCalls, testing::Contains(testing::Field(&JavaCall::method, "roleUpLevel")));
    expectStateOfFreshLogin();
}

TEST_F(Stages, EmptyAnswersLeaveAWayOut) {
    logIn();
    Res2002Battle chapter;
    // Without a chapter id there is nothing to open. With an id and no stages, as delivered next,
    // the ten rows come from the static data and the fight button stays hidden.
    deliver(code::resBattle, chapter);
    EXPECT_FALSE(current<BattleSelectPanel>());

    chapter.set_battleid(1);
    deliver(code::resBattle, chapter);
    EXPECT_EQ(rowCount(tag::stageList), 10u);
    EXPECT_FALSE(shown(tag::fight));
    deliver(code::resGetStarRewardSuccess, Res2006GetStarRewardSuccess());
    EXPECT_FALSE(current<XJJjiangLiPanel>());
    Res2008ResultFightStart permission;
    // This permission is granted, unlike the unset one, but no stage is open to fight, so nothing
    // may start.
    permission.set_result(1);
    deliver(code::resResultFightStart, permission);
    EXPECT_EQ(gameData().fightType, FightTypeNone);

    deliver(code::resQuickFightFinish, Res2012QuickFightFinish());
    // Results without a single row must still offer their close button, or the player would be
    // stuck.
    tap(tag::closeSweep);
    EXPECT_FALSE(current<PopUpPanel>());
}

}  // namespace
}  // namespace kestal::test
