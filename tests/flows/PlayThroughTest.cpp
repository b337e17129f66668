/*
 * Plays a new account through the tutorial and on through the first chapter, once for each battle
 * seed, with the battles fought to the end instead of being decided. The test and fightNextStage()
 * work together through the playBattle hook: it adds the stage of a fight to `won`, and the length
 * of that list ends the loop.
 */
#include "battle/stages/BattleSelectPanel.h"
#include "flows/NewcomerTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int closeStages = 306;
constexpr int fight = 162;
constexpr int startBattle = 52;
constexpr int leaveVictory = 158;
constexpr int leaveSchool = 20;
}  // namespace tag

constexpr std::size_t stagesInChapter = 10;
constexpr int lastStageOfChapter = 110;

/// By the seed of the battles.
class PlayThrough : public NewcomerTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    /// He trains nobody and casts no role skill beyond what the tutorial has him do.
    void fightNextStage() {
        if (gameData().currentSceneId == SceneId::school) tap(tag::leaveSchool);
        if (!current<BattleSelectPanel>()) tap(hub::chapter(1));
        tap(tag::fight);
        tap(tag::startBattle);
        follow();
        if (shown(tag::leaveVictory)) tap(tag::leaveVictory);
        follow();
    }
};

TEST_P(PlayThrough, ANewPlayerWinsTheFirstChapterWithoutPaying) {
    seedBattles(GetParam());
    std::vector<int> won;
    // Set before walkToHub(), so that fights of the tutorial count towards the ten stages too.
    playBattle = [&] {
        if (!fightToTheEnd()) giveUp(fmt::format("the stage {} is lost", gameData().stageId));
        won.push_back(gameData().stageId);
    };
    walkToHub();
    // Read before the tutorial, so that ingots it hands out may be spent again, but nothing of the
    // starting balance.
    const int ingots = gameData().getRoleInfo()->ingot();
    follow();
    ASSERT_TRUE(isRecorded(step::farewell));

    while (won.size() < stagesInChapter) fightNextStage();
    EXPECT_EQ(won.back(), lastStageOfChapter);
    EXPECT_EQ(fieldedNames().size(), 4u);
    tap(tag::closeStages);
    EXPECT_TRUE(shown(hub::chapter(2)));
    EXPECT_GE(gameData().getRoleInfo()->ingot(), ingots);
    EXPECT_EQ(sentCount(code::reqGetRechargeOrder), 0);
    expectStateOfFreshLogin();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayThrough, testing::Values(1u, 2u));

}  // namespace
}  // namespace kestal::test
