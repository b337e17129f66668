/*
 * Checks what a blow does, on a bare battlefield where the test dictates the luck. The tests field
 * formations, strike either by calling the damage functions directly or by letting a locked
 * attacker shoot, and then read hit points, totals, effects and sounds. Unless rolls are queued,
 * nobody dodges or strikes critically, so 100 attack against 20 defence takes 80. Tests that run
 * through several cases and look at what is left on the field clear it before each one.
 */
#include "battle/field/FieldTest.h"
#include "battle/field/Trajectory.h"

namespace kestal::test {
namespace {

using DamageTest = FieldTest;
using namespace troop;

TEST_F(DamageTest, AHitIsAttackLessDefenceTimesTheCoefficients) {
    // The rank is also the index into a formation's members: the general stands at 0, his first
    // soldier at 1.
    enum Rank { general, soldier };
    const struct {
        Rank attackerRank;
        int attackerKind;
        Rank targetRank;
        int targetKind;
        int attack;
        int multiplier;
        // Fractions are cut off, not rounded: 101 x 0.75 is 75.75 and counts as 75. A product too
        // large for an int has to stop at INT_MAX instead of wrapping around.
        int damage;
    } cases[] = {
        // 121 against a defence of 20 leaves 101.
        {soldier, swords, soldier, swords, 121, 1, 101},
        {general, swords, general, swords, 121, 2, 202},
        {soldier, swords, general, swords, 121, 1, 75},   // x 0.75
        {general, swords, soldier, swords, 121, 1, 111},  // x 1.1
        {soldier, swords, soldier, shields, 121, 1, 80},  // x 0.8
        {soldier, swords, soldier, spears, 121, 1, 131},  // x 1.3
        {soldier, spears, soldier, swords, 121, 1, 101},  // a counter works one way only
        {soldier, spears, soldier, riders, 121, 1, 136},  // x 1.35
        {soldier, riders, soldier, swords, 121, 1, 131},
        {soldier, riders, soldier, strategists, 121, 1, 126},  // x 1.25
        {soldier, archers, soldier, guards, 121, 1, 131},
        {soldier, guards, soldier, strategists, 121, 1, 131},
        {soldier, crossbows, soldier, riders, 121, 1, 116},  // x 1.15
        {soldier, strategists, soldier, archers, 121, 1, 126},
        {soldier, strategists, soldier, spears, 121, 1, 126},
        {general, crossbows, soldier, shields, 121, 2, 204},  // x 1.1 x 0.8 x 1.15 x 2
        // An attack that does not exceed the defence.
        {soldier, swords, soldier, swords, 21, 1, 1},
        {soldier, swords, soldier, spears, 20, 2, 5},
        {general, swords, soldier, spears, 20, 2, 14},  // 5 x 1.1 x 1.3 x 2
        {soldier, strategists, general, shields, 3, 1, 6},
        {soldier, guards, soldier, swords, 20, 1, 0},
        {general, swords, soldier, spears, INT_MAX, 2, INT_MAX},
    };
    for (int number = 0; const auto& one : cases) {
        // One soldier on each side is enough to have both ranks at hand.
        Person* attacker = field(FormationFriend, 1, one.attackerKind, 1)->members[one.attackerRank];
        Person* target = field(FormationEnemy, 1, one.targetKind, 1)->members[one.targetRank];
        attacker->atk = one.attack;
        EXPECT_EQ(Person::hurtCount(attacker, target, one.attack, one.multiplier), one.damage) << "case " << number;
        ++number;
    }
}

TEST_F(DamageTest, GeneralsStrikeCriticallyAndDodgeWhenTheRollIsAtMostTheirChance) {
    const struct {
        int odds;
        // A strike takes its rolls from the front, first for the critical hit and then for the
        // dodge. A roll equal to the odds succeeds, so at odds of 0 a roll of 0 still does. 10500
        // dodges at odds of 500, so a draw is brought into range before it is compared.
        std::deque<std::uint32_t> critThenDodge;
        int damage;
        std::size_t effects;
        std::size_t numbers;
    } cases[] = {
        {500, {501, 501}, 80, 0, 0}, {500, {500, 501}, 160, 1, 1}, {500, {501, 10500}, 0, 1, 0},
        {500, {0, 0}, 0, 2, 1},      {0, {0, 1}, 160, 1, 1},       {0, {1, 0}, 0, 1, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::PrintToString(one.critThenDodge));
        clearField();
        auto record = recordOf(swords);
        record.set_crit(one.odds);
        record.set_dodge(one.odds);
        Hero *attacker = field(FormationFriend, 1, record)->general,
             *target = field(FormationEnemy, 1, record)->general;
        // The strike below names no target; it goes to the one locked here.
        attacker->lockPerson(target);
        // Queued only after both generals are fielded, right before the strike, so that nothing
        // else uses up the rolls.
        luck->rolls = one.critThenDodge;
        attacker->applyHurtToTarget();
        EXPECT_EQ(life - target->hp, one.damage);
        EXPECT_EQ(all<CommonEffect>().size(), one.effects);
        EXPECT_EQ(all<NumberLabel>(target).size(), one.numbers);
        // Without a target the attacker cannot add new effects or numbers while the old ones fade.
        attacker->unLockPerson(false);
        wait(0.7f);
        EXPECT_TRUE(all<CommonEffect>().empty() && all<NumberLabel>().empty());
    }
}

TEST_F(DamageTest, TheTotalComesFromTheTablesAndFallsByWhatUnitsLose) {
    auto record = recordOf(swords, 2);
    record.set_level(3);
    record.set_soldierlevel(2);
    auto* formation = field(FormationFriend, 1, record);
    // Levels count from 1: the general has 1260 + 2 x 252 = 1764 and each of the two soldiers 462,
    // together 2688. The record's 1000 hit points do not enter into it.
    EXPECT_EQ(formation->total, 1260 + 2 * 252 + 2 * (420 + 42));

    Person* soldier = formation->members[1];
    // Negative damage neither heals nor brings up the bar, and the return value tells only whether
    // the unit died.
    EXPECT_FALSE(soldier->hurt(nullptr, -5, false, true));
    EXPECT_FALSE(soldier->hpBar->isVisible());
    EXPECT_FALSE(soldier->hurt(nullptr, 10.5f, false, true));
    // 1000 - 10.5 is 989.5, kept as 989, so the total falls by the 11 points really lost, from
    // 2688 to 2677.
    EXPECT_EQ(soldier->hp, 989);
    EXPECT_EQ(formation->total, 2677);
    EXPECT_TRUE(soldier->hpBar->isVisible());
    wait(3);
    EXPECT_FALSE(soldier->hpBar->isVisible());

    EXPECT_TRUE(soldier->hurt(nullptr, 5000, false, false));
    // Only the 989 points he still had are taken off the total, not the 5000 dealt.
    EXPECT_EQ(formation->total, 2677 - 989);
    EXPECT_EQ(formation->members.size(), 2u);
    EXPECT_THAT(sounds, testing::ElementsAre(sound::death));
    wait(1.3f);
    // The dead soldier has left the members at once, but his node stays on the field for more than
    // 1.3 seconds before it is removed.
    EXPECT_TRUE(soldier->parent());
    wait(0.2f);
    EXPECT_FALSE(soldier->parent());
}

TEST_F(DamageTest, ArchersHitByHandAttackAtHalfStrengthForThreeSeconds) {
    const auto* formation = field(FormationFriend, 1, archers, 2);
    Person *general = formation->members[0], *struck = formation->members[1], *shot = formation->members[2];
    // The third argument marks a blow by hand; the third archer gets the same damage without it
    // and keeps his attack. The general is struck by hand too, yet only soldiers are weakened.
    general->hurt(nullptr, 1, true, false);
    struck->hurt(nullptr, 1, true, false);
    shot->hurt(nullptr, 1, false, false);
    EXPECT_EQ(std::tuple(general->atk, struck->atk, shot->atk), std::tuple(100, 50, 100));
    wait(2.9f);
    // A second blow within the three seconds neither halves the attack again to 25 nor starts the
    // time anew: 3.1 seconds after the first one it is back at 100.
    struck->hurt(nullptr, 1, true, false);
    EXPECT_EQ(struck->atk, 50);
    wait(0.2f);
    EXPECT_EQ(struck->atk, 100);
}

TEST_F(DamageTest, AMissileFliesFromTheBowAndNeedsALivingShooterAndAnOpenBattle) {
    const struct {
        const char* meanwhile;
        // Applied while the missile is in the air.
        std::function<void(Person* shooter, Person* target)> change;
        int damage;
    } cases[] = {
        {"the target runs", [](Person*, Person* target) { target->setPosition({}); }, 80},
        {"the shooter dies", [](Person* shooter, Person*) { kill(shooter); }, 0},
        {"the shooter is gone",
         [](Person* shooter, Person*) {
             // The formation is reached through the shooter, so it has to go before him. He was
             // fielded as an enemy, hence the list that is cleared.
             shooter->formation->removeFromParent();
             shooter->removeFromParent();
             Formation::enemyFormations.reset();
             gameData().releaseCharactors();
         },
         0},
        {"the battle ends", [](Person*, Person*) { gameData().fightOver = true; }, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.meanwhile);
        clearField();
        Hero *shooter = field(FormationEnemy, 1, archers)->general, *target = field(FormationFriend, 1)->general;
        target->setPosition(shooter->position() - Vec2{290, 0});
        shooter->lockPerson(target);
        // Caught in the first frame in which it exists, since the next check wants its starting
        // point.
        waitUntil([&] { return current<Trajectory>(); });
        const Vec2 bow = current<Trajectory>()->position() - shooter->position();
        EXPECT_EQ(bow, (Vec2{-16, 28}));
        EXPECT_EQ(current<Trajectory>()->rotation(), 20 - 180);

        one.change(shooter, target);
        // It starts 16 points nearer to the target and 28 higher, so it flies the root of 274² +
        // 28², about 275 points, in some 0.92 seconds: still under way now, landed after the next
        // wait.
        wait(0.85f);  // of 275 points at 300 a second
        EXPECT_EQ(target->hp, life);
        wait(0.1f);
        // The target that ran to the origin is hit all the same: the damage goes to the person,
        // not to the place aimed at.
        EXPECT_EQ(life - target->hp, one.damage);
        EXPECT_FALSE(current<Trajectory>());
    }
}

}  // namespace
}  // namespace kestal::test
