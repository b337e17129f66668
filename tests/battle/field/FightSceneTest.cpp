/*
 * Runs whole battles on the real scene, with armies written straight into the game data instead of
 * coming from a server. The order is fixed: SetUp() logs in and fills in the opponent, muster()
 * sets both armies, enterBattle() builds the scene from them, startBattle() also starts the clock,
 * and finishBattle() plays to the end and tells whether the player won. Since the game data
 * outlives a battle, tests that fight several times set again whatever the previous one spent. The
 * checks cover casting, replaying from a seed, unusual data and what a finished battle leaves
 * behind.
 */
#include "battle/field/FightScene.h"

#include "battle/field/Chance.h"
#include "battle/field/RoleSkillHit.h"
#include "battle/field/Trajectory.h"
#include "battle/hud/FightUIPanel.h"
#include "battle/hud/SkillCanvasBtn.h"
#include "core/app/Scenes.h"
#include "core/data/ContentIds.h"
#include "core/net/GlobalHttpMessage.h"
#include "support/Armies.h"
#include "support/Battles.h"
#include "support/GameTest.h"

namespace kestal::test {
namespace {

constexpr int startButton = 52;
constexpr int firstGeneral = 1001;

class FightSceneTest : public GameTest {
protected:
    void SetUp() override {
        logIn([](server::PlayerEditor& player) { player.setLevel(level); });
        // Each role skill starts at level 1 for both sides; a test that wants one preferred raises
        // it afterwards.
        for (const int skill : skillId::roleSkills)
            gameData().skillLevels[skill] = gameData().enemySkillLevels[skill] = 1;
        data.mapName = "plain";
        data.fightType = FightTypeArena;
        data.enemyName = "孟德";
        data.enemyLevel = level;
    }

    /// The generals stand on the same slots on both sides.
    void muster(const std::vector<int>& own, const std::vector<int>& opposing, int soldiers) {
        const auto armyOf = [soldiers](const std::vector<int>& generals) {
            constexpr std::array slots{9, 5, 13, 10, 6, 14, 1, 17, 2, 18, 11, 7, 15, 3, 19, 12, 8, 16, 4, 20};
            std::vector<MsgBeanPet> army;
            // The army's size before the push is the index of the next slot: the first general
            // gets 9, the second 5, the third 13. There are 20 slots, and at() throws for a longer
            // list.
            for (const int model : generals) army.push_back(fieldedGeneral(model, slots.at(army.size()), soldiers));
            return army;
        };
        data.myPets = armyOf(own);
        data.enemyPets = armyOf(opposing);
    }
    void enterBattle() {
        scenes::showBattle();
        settle();
    }
    void startBattle() {
        enterBattle();
        // An earlier battle may have left any number of seconds here. With -1 the wait below ends
        // only when the new battle has set its clock to 0.
        data.fightSeconds = -1;
        tap(startButton);
        waitUntil([this] { return data.fightSeconds == 0; });
    }
    /// The battle is made up, so the server could only refuse its report.
    bool finishBattle() {
        // Has to be scripted before the battle ends, because the report is sent then.
        script(code::reqFightStage, [](const Request&) { return http::Response{.status = 200, .ok = true}; });
        return fightToTheEnd();
    }
    void cast(int skill, Vec2 place) {
        for (auto* button : all<SkillCanvasBtn>()) {
            // The first tap picks the skill, the second one, on the ground, says where it goes.
            if (button->skillRecord->f_id == skill) tap(button->castButton);
        }
        // The place is given in the map's own coordinates, so it stays right when the map has been
        // moved or zoomed.
        tapAt(current<FightScene>()->fightMap->tileMap->toWorld(place));
    }
    static std::vector<int> summoned(FormationType side) {
        std::vector<int> skills;
        for (const Formation* formation : Formation::ofSide(side)) {
            // A summoned formation carries the id of its skill as its index, so the list tells
            // which skills were cast, in the order of the formations.
            if (formation->isSummoned()) skills.push_back(formation->index);
        }
        return skills;
    }

    static constexpr int level = 30;
    GameDataManager& data = gameData();
};

TEST_F(FightSceneTest, TheMapOpensCentredAtItsOwnScaleAndThePlayerCastsEachRoleSkillByATap) {
    muster({1001, 1002, 1009, 1008, 1004}, {1005, 1013, 1010, 1007, 1017}, 10);
    data.getRoleInfo()->set_mp(80);
    const auto expectCentred = [this] {
        const Node* ground = current<FightScene>()->fightMap->tileMap;
        EXPECT_EQ(ground->scaleX(), 1);
        EXPECT_EQ(ground->boundsInWorld().centre(), winSize().centre());
    };
    enterBattle();
    expectCentred();
    data.fightSeconds = -1;
    tap(startButton);
    waitUntil([this] { return data.fightSeconds == 0; });
    expectCentred();
    screenshot("battle-start");

    // No skill is picked yet, so a tap on the ground must not cost any points.
    tapAt(winSize().centre());
    EXPECT_EQ(data.fightMp, 80);
    cast(skillId::militia, {1150, 400});
    // The newest formation is the last in its side's list.
    EXPECT_LT(Formation::ofSide(FormationFriend).back()->general->position().distanceTo({1150, 400}), 0.1f);
    cast(skillId::arrowTower, {1000, 650});
    cast(skillId::catapult, {900, 500});
    cast(skillId::decoy, {1200, 700});
    screenshot("battle-summons");
    // Enemies are on the move by now, so the place is asked for at the moment of casting.
    cast(skillId::thunder, Formation::ofSide(FormationEnemy).front()->currentPosition());
    wait(0.25f);
    EXPECT_TRUE(current<SkyThunder>());
    screenshot("battle-thunder");
    // Thunder leaves no formation behind, so only four of the five casts are listed.
    EXPECT_EQ(summoned(FormationFriend), (std::vector{29, 30, 32, 33}));
    EXPECT_EQ(data.fightMp, 80 - 10 - 15 - 25 - 10 - 15);
    EXPECT_THAT(toasts(), testing::IsEmpty());

    wait(3);
    Director::getInstance()->wheelTurned(winSize().centre(), 10);
    screenshot("battle-close");
    // The militia costs 10 points and only 5 are left, so the cast is refused, the points stay and
    // the skill is no longer picked.
    cast(skillId::militia, {1250, 500});
    EXPECT_THAT(toasts(), testing::ElementsAre("技能点数不足~~~！"));
    EXPECT_FALSE(data.skillCanvasBtn);
    EXPECT_EQ(data.fightMp, 5);
}

TEST_F(FightSceneTest, TheSameSeedReplaysToTheSameEnd) {
    muster({1003, 1006, 1015, 1012}, {1010, 1011, 1022, 1016}, 4);
    data.autoCastOn = true;
    data.getRoleInfo()->set_mp(40);
    const auto endOfBattle = [&](std::uint32_t seed) {
        seedBattles(seed);
        // The opponent's points are spent in battle, so they are set anew or the second run would
        // start with fewer.
        data.enemyMp = 40;
        startBattle();
        const bool won = finishBattle();
        std::string end = fmt::format("{} after {} s:", won, data.fightSeconds);
        for (const Person* unit : all<Person>()) {
            // Hit points and exact places of the survivors are included, so even a small
            // difference between two runs shows up.
            if (!unit->dead) end += fmt::format(" {} at {}, {};", unit->hp, unit->position().x, unit->position().y);
        }
        // Only after the units have been read, since they belong to the battle that is being left.
        settle();
        return end;
    };
    const auto first = endOfBattle(7);
    // Another seed has to end differently, or the next check would prove nothing. Going back to 7
    // then shows that the two battles before it have left nothing that changes the outcome.
    EXPECT_NE(endOfBattle(8), first);
    EXPECT_EQ(endOfBattle(7), first);
}

TEST_F(FightSceneTest, ABattleOfAllGeneralsAndAllSkillsComesToAnEnd) {
    std::vector<int> own, opposing;
    // Even numbers go to the player and odd ones to the opponent: 1001, 1003 and so on against
    // 1002, 1004 and so on, 18 each, which fits the 20 slots.
    for (int n = 0; n < 36; ++n) (n % 2 ? opposing : own).push_back(firstGeneral + n);
    muster(own, opposing, 2);
    for (auto* army : {&data.myPets, &data.enemyPets}) {
        for (auto& pet : *army) pet.set_skillprobability(wholeShare);
    }
    data.mapName = "river";
    data.getRoleInfo()->set_mp(500);
    data.enemyMp = 500;
    startBattle();
    auto* map = current<FightScene>()->fightMap;
    for (const int skill : skillId::roleSkills) {
        map->enemyRoleSkill({1400, 500}, SqliteHelper::getInstance()->getSkillWithIndex(skill));
        // putRoleSkill() is not told which skill to place; it uses the one selected here.
        data.fightUIPanel->setCurrentSelectSkill(skill);
        map->putRoleSkill({1100, 500}, false);
    }
    // Now that each attack fires his skill, a general who has attacked has used it, whatever its trigger.
    std::set<int> unused;
    // Generals who do not move or have no skill are left out, because they would never be struck
    // off the list.
    for (const auto& row : DBUtil::getDataInfo("SELECT f_skill FROM t_pet WHERE f_move_speed > 0 AND f_skill > 0")) {
        unused.insert(std::stoi(row.at("f_skill")));
    }
    // A query that finds nothing would end the wait below at once, without testing anything.
    EXPECT_GT(unused.size(), 20u);
    waitUntil(
        [&] {
            for (const Hero* general : all<Hero>(map)) {
                if (general->skill && general->currentAction == ActionAttack) unused.erase(general->skill->f_id);
            }
            return unused.empty();
        },
        30);
    screenshot("battle-all");
    const bool won = finishBattle();
    // Whoever lost must have no formation left, and the report has to name the same winner.
    EXPECT_THAT(Formation::ofSide(won ? FormationEnemy : FormationFriend), testing::IsEmpty());
    EXPECT_EQ(lastSent<Req2003FightStage>(code::reqFightStage).win(), won);
    // Leaves the last effect sounds time to run out before they are counted.
    wait(3);
    EXPECT_EQ(audio::playingEffectCount(), 0);
}

TEST_F(FightSceneTest, CastingIsAutomaticAtTheDrawnSecondsForWhoeverHasIt) {
    struct Halfway : Chance {
        // Half of the range of 2^31, so each drawn second lies in the middle of its span.
        long seededDraw() override { return 1 << 30; }
    };
    Chance::replace(std::make_unique<Halfway>());
    muster({1032}, {1032}, 0);
    // The two spans that yield second 2 must not lead to two casts, and the span of 0 and 0 stands
    // for no cast at all.
    data.autoSkillTime = {{0, 0}, {1, 2}, {2, 2}, {2, 4}, {4, 4}};  // seconds 2, 3 and 4
    // Catapult and thunder rise alike, so the higher id would lead; the player's levels rank both sides' skills.
    data.skillLevels[skillId::arrowTower] = 2;
    const struct {
        FightType type;
        bool automatic;
        std::vector<int> own;
        std::vector<int> opposing;
    } cases[] = {
        // The player's second tower would cost 23 of 20 points, and no other skill is tried. The opponent then finds
        // the catapult too dear, and spends 15 on thunder.
        {FightTypeArena, true, {30}, {30}},
        {FightTypeTower, false, {}, {30}},
        {FightTypeStage, true, {30}, {}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.type);
        data.fightType = one.type;
        data.stageId = 101;
        data.autoCastOn = one.automatic;
        // Both sides start each case with 35 points, as the case before has spent some.
        data.getRoleInfo()->set_mp(35);
        data.enemyMp = 35;
        startBattle();
        wait(1.9f);
        // Just before second 2 neither side may have cast: 35 + 35 = 70.
        EXPECT_EQ(data.fightMp + data.enemyMp, 70);
        wait(2.2f);
        EXPECT_EQ(summoned(FormationFriend), one.own);
        EXPECT_EQ(summoned(FormationEnemy), one.opposing);
        // One tower costs 15, which leaves 20. The opponent pays another 15 for thunder and ends
        // at 5; a side that may not cast keeps its 35.
        EXPECT_EQ(data.fightMp, one.own.empty() ? 35 : 20);
        EXPECT_EQ(data.enemyMp, one.opposing.empty() ? 35 : 5);
        EXPECT_THAT(toasts(), testing::IsEmpty());
    }
}

TEST_F(FightSceneTest, WhenBothSidesFallTheBattleIsLostAndAnArmyOfUnknownsIsBeaten) {
    muster({1033}, {1033}, 1);
    startBattle();
    // All units die before time moves on, so the battle finds both sides empty at once, and that
    // counts as a defeat.
    for (Person* unit : all<Person>()) unit->setDead();
    EXPECT_FALSE(finishBattle());
    EXPECT_EQ(data.fightSeconds, 1);
    EXPECT_FALSE(audio::isMusicPlaying());

    // Has to come before the next battle, whose map and enemy general do not exist.
    tolerateMissing();
    data.mapName = "nowhere";
    data.enemyPets[0].set_modelid(77);
    // The largest possible numbers of soldiers and levels must neither stall the battle nor turn
    // the player's strength negative through overflow.
    data.myPets[0].set_soldiercount(INT_MAX);
    data.myPets[0].set_level(INT_MAX);
    startBattle();
    EXPECT_TRUE(finishBattle());
}

TEST_F(FightSceneTest, GeneralsWhoseIdsDifferOnlyInTheHighBitsMoveToTheirOwnSlots) {
    muster({1033, 1034}, {1033}, 0);
    // The ids differ by 2^32, so cut to 32 bits they would be equal and both generals would be
    // sent to the same slot.
    data.myPets[1].set_id(data.myPets[0].id() + (std::int64_t{1} << 32));
    enterBattle();
    // The id 999 belongs to nobody in the army, so its entry has to be passed over.
    data.fightUIPanel->confirmedPositions = {{data.myPets[0].id(), 1}, {data.myPets[1].id(), 20}, {999, 3}};
    current<FightScene>()->changePosition();
    std::map<int, Vec2> places;
    for (const Formation* one : Formation::ofSide(FormationFriend))
        places[one->general->pet.modelid()] = one->position();
    EXPECT_EQ(places, (std::map<int, Vec2>{{1033, {770, 710}}, {1034, {290, 150}}}));
}

TEST_F(FightSceneTest, AReLoginInMidBattleLeavesNothingBehind) {
    muster({1008, 1007, 1009}, {1004, 1012, 1017}, 5);
    startBattle();
    // The login is to strike while a missile, a skill's hit and a sound are all present, as each
    // of them could outlive the scene.
    waitUntil([&] { return current<Trajectory>() && current<RoleSkillHit>() && audio::playingEffectCount() > 0; }, 30);
    // Weak references turn to null when their sprite is destroyed and do not keep it alive
    // themselves, so counting the nulls shows whether any sprite has survived.
    const std::vector<Weak<Sprite>> sprites = [&] {
        const auto found = all<Sprite>(current<FightMap>());
        return std::vector<Weak<Sprite>>(found.begin(), found.end());
    }();
    GlobalHttpMessage::getInstance()->reLogin();
    settle();
    EXPECT_EQ(std::ranges::count(sprites, nullptr, &Weak<Sprite>::get), std::ssize(sprites));
    EXPECT_EQ(audio::playingEffectCount(), 0);

    muster({1033}, {1034}, 0);
    enterBattle();
    // One general without soldiers: had anyone from the abandoned battle stayed in the lists, the
    // sum would be higher.
    EXPECT_EQ(FightScene::getMyFormationHP(), 1260 + 252 * (fieldedLevel - 1));
}

TEST_F(FightSceneTest, TheUnitsOfABattleThatIsFadingOutLeaveTheNextOneAlone) {
    muster({1033}, {1034}, 0);
    startBattle();
    const Handle<Formation> veteran = Formation::ofSide(FormationFriend).front();
    // Without a target he is free to look for a new one just as the next battle puts up its enemy.
    veteran->unLockTargetFormation(true);
    enterBattle();
    ASSERT_EQ(Formation::ofSide(FormationEnemy).size(), 1u);
    // If he could still act while his scene fades, he would be among those who have locked the new
    // enemy.
    EXPECT_THAT(Formation::ofSide(FormationEnemy).front()->lockers, testing::IsEmpty());
}

}  // namespace
}  // namespace kestal::test
