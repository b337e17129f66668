// Guards the content's balance with real battles: what a player who pays nothing has at a level is enough for that
// level, and an army that is never raised is not. The elite stages, the tower and the arena open to an army that only
// the campaign has raised.
#include <cstdio>
#include <ostream>

#include "battle/ModeTest.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int fightStage = 162;
constexpr int closeStages = 306;
constexpr int fightFloor = 828;
constexpr int leaveTower = 1276;
constexpr int challengeLowest = 17 + 9 * 9;  ///< the last rival listed, the nearest above a newcomer
constexpr int leaveArena = 9;
}  // namespace tag

constexpr int stagesInAChapter = 10;

struct Fight {
    const char* name;
    int chapter = 0;  ///< whose last stage is fought; 0 for the tower
    int floor = 0;
    bool isArmyGrown = true;
};

int stageId(int chapter, int place) { return chapter * 100 + place; }
int chapterOf(int stageId) { return stageId / 100; }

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

/// What the campaign alone leaves a player at that level: the generals he starts with and the tavern's first recruit,
/// fielded as far as the formation holds them and raised to his level by the stages' experience. Nothing else is
/// spent on them: their troops keep their first level and size, and the role's skills their first level.
void campaignArmy(server::PlayerEditor& player, int level) {
    constexpr std::pair<int, int> modelsAndSlots[] = {{1009, 9}, {1018, 5}, {1029, 10}, {1030, 13}, {1032, 6}};
    const auto* limits = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(level);
    const auto fielded = std::min<std::size_t>(std::size(modelsAndSlots), limits->f_pet_count);
    player.removeGenerals();
    for (const auto& [model, slot] : std::span(modelsAndSlots).first(fielded)) {
        player.addGeneral({.model = model, .level = level, .slot = slot});
    }
    player.setSchooling(1, 0);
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

/// What a player who follows the tutorial and then the campaign fields at that level. The tutorial puts its recruit
/// in front, gives the leader a sabre and fields a fourth general at level 3, who stays a level behind; the last of
/// those he starts with waits on the bench until the fifth place opens, and from his first level keeps pace after
/// that. The troops keep their first level and size, and the role's skills their first level.
void playedArmy(server::PlayerEditor& player, int level) {
    struct Fielded {
        int model;
        int slot;
        int levelsBehind;
    };
    constexpr Fielded generals[] = {{1009, 9, 0}, {1018, 5, 0}, {1030, 10, 0}, {1029, 13, 1}, {1032, 6, 7}};
    constexpr int leadersSabre = 1;
    const auto* limits = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(level);
    const auto fielded = std::min<std::size_t>(std::size(generals), limits->f_pet_count);
    player.removeGenerals();
    for (const auto& [model, slot, levelsBehind] : std::span(generals).first(fielded)) {
        const auto id = player.addGeneral({.model = model, .level = std::max(1, level - levelsBehind), .slot = slot});
        if (model == generals[0].model) player.wear(id, leadersSabre);
    }
    player.setSchooling(1, 0);
}

struct Unlock {
    const char* name;
    int hubButton;
    int level;  ///< at which the way opens
    void (*army)(server::PlayerEditor&, int level);
    int challenge;
    int back;
    int eliteStage = 0;  ///< opened by all the stars of the common stages of its chapter
};

void PrintTo(const Unlock& unlock, std::ostream* out) { *out << unlock.name; }

class AtUnlock : public ModeTest, public testing::WithParamInterface<Unlock> {
protected:
    /// Each battle is fought by the army as it stands when the way opens, whatever the battles before it earned.
    static void arrange(server::PlayerEditor& player) {
        const Unlock& unlock = GetParam();
        player.setLevel(unlock.level);
        unlock.army(player, unlock.level);
        player.climbTowerTo(1);
        if (unlock.eliteStage) {
            player.clearChapter(chapterOf(unlock.eliteStage));
            player.reopenStage(unlock.eliteStage);
            player.addStamina(SqliteHelper::getInstance()->getStageWithIndex(unlock.eliteStage)->f_resume_sp);
        }
    }

    static constexpr int battles = 5;
    static constexpr std::uint32_t firstSeed = 1;
};

INSTANTIATE_TEST_SUITE_P(
    Content, AtUnlock,
    testing::Values(Unlock{"TowerFloor1", hub::tower, 12, campaignArmy, tag::fightFloor, tag::leaveTower},
                    Unlock{"TowerFloor1AsPlayed", hub::tower, 12, playedArmy, tag::fightFloor, tag::leaveTower},
                    Unlock{"EliteStage1", hub::chapter(1), 4, playedArmy, tag::fightStage, tag::closeStages, 151},
                    Unlock{"WeakestRival", hub::arena, 15, campaignArmy, tag::challengeLowest, tag::leaveArena}),
    [](const auto& info) { return info.param.name; });

TEST_P(AtUnlock, AnArmyGrownOnlyByTheCampaignWinsMoreOftenThanNot) {
    const Unlock& unlock = GetParam();
    logIn(arrange);
    int won = 0;
    for (int battle = 0; battle < battles; ++battle) {
        if (battle > 0) localServer().editPlayer(roleName, arrange);
        tap(unlock.hubButton);
        tap(unlock.challenge);
        if (unlock.eliteStage) {
            ASSERT_EQ(gameData().stageId, unlock.eliteStage);
        }
        seedBattles(firstSeed + battle);
        gameData().autoCastOn = true;
        tap(startButton);
        const bool isWon = fightToTheEnd();
        won += isWon;
        std::printf("%s: %d against %d power, %s after %d s\n", unlock.name, gameData().myFightPower,
                    gameData().enemyFightPower, isWon ? "won" : "lost", gameData().fightSeconds);
        leaveResult(isWon);
        tap(unlock.back);
    }
    EXPECT_GT(2 * won, battles) << won << " won of " << battles;
}

}  // namespace
}  // namespace kestal::test
