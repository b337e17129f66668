// Guards the content's balance with real battles: what a player who pays nothing has at a level is enough for that
// level, and an army that is never raised is not.
#include "battle/ModeTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int fightStage = 162;
constexpr int fightFloor = 828;
}  // namespace tag

constexpr int stagesInAChapter = 10;

struct Fight {
    const char* name;
    int chapter = 0;  ///< whose last stage is fought; 0 for the tower
    int floor = 0;
    bool isArmyGrown = true;
};

int stageId(int chapter, int place) { return chapter * 100 + place; }

/// Generals of two to four stars, in the order in which places open for them. They wear nothing.
void growArmy(server::PlayerEditor& player, int level) {
    constexpr std::pair<int, int> modelsAndSlots[] = {{1009, 9}, {1018, 5},  {1017, 10}, {1019, 13}, {1015, 6},
                                                      {1021, 1}, {1025, 14}, {1013, 17}, {1024, 2},  {1030, 18}};
    const auto* limits = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(level);
    player.removeGenerals();
    for (const auto& [model, slot] : std::span(modelsAndSlots).first(limits->f_pet_count)) {
        player.addGeneral({.model = model,
                           .level = level,
                           .slot = slot,
                           .soldierLevel = 2 * level,
                           .extraSoldiers = 1 + level / 12,
                           .skillLevel = 1 + level / 12});
    }
    player.setSchooling(1 + level / 9, level / 4);
}

class Balance : public ModeTest, public testing::WithParamInterface<Fight> {
protected:
    static void arrange(server::PlayerEditor& player) {
        const Fight& fight = GetParam();
        const auto* database = SqliteHelper::getInstance();
        const int level = fight.chapter ? database->getStageWithIndex(stageId(fight.chapter, stagesInAChapter))->f_level
                                        : levelBelowTheTower + fight.floor;
        player.setLevel(level);
        if (fight.isArmyGrown) growArmy(player, level);
        if (fight.floor) player.climbTowerTo(fight.floor);
        for (int chapter = 1; chapter < fight.chapter; ++chapter) player.clearChapter(chapter);
        for (int place = 1; fight.chapter && place < stagesInAChapter; ++place) {
            player.clearStage(stageId(fight.chapter, place));
        }
    }

    /// The defenders of each floor are one level higher.
    static constexpr int levelBelowTheTower = 10;
};

INSTANTIATE_TEST_SUITE_P(Content, Balance,
                         testing::Values(Fight{.name = "Chapter4", .chapter = 4},
                                         Fight{.name = "Chapter4Ungrown", .chapter = 4, .isArmyGrown = false},
                                         Fight{.name = "Chapter9", .chapter = 9},
                                         Fight{.name = "Chapter15", .chapter = 15},
                                         Fight{.name = "Chapter22", .chapter = 22},
                                         Fight{.name = "Floor10", .floor = 10}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Balance, OnlyAnArmyGrownToTheLevelWins) {
    const Fight& fight = GetParam();
    logIn(arrange);
    tap(fight.chapter ? hub::chapter(fight.chapter) : hub::tower);
    tap(fight.chapter ? tag::fightStage : tag::fightFloor);
    if (fight.chapter) {
        ASSERT_EQ(gameData().stageId, stageId(fight.chapter, stagesInAChapter));
    }
    gameData().autoCastOn = true;
    tap(startButton);

    EXPECT_EQ(fightToTheEnd(), fight.isArmyGrown);
    if (fight.isArmyGrown) {
        EXPECT_THAT(gameData().fightSeconds, testing::AllOf(testing::Ge(15), testing::Le(60)));
    }
}

}  // namespace
}  // namespace kestal::test
