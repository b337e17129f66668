/*
 * Trains the school's skills and buys skill points, following each change from the panel back to
 * the row in the list. enter() logs in at a chosen role level, which decides the skills that are
 * unlocked, and the tests then work by taps or by delivering the server's answers. Costs and
 * totals are read from the labels before a purchase, since the panel redraws or closes with it.
 * Where the edition is switched on, it is switched back before the final comparison with a fresh
 * login.
 */
#include "army/school/SkillPointPanel.h"
#include "core/data/ContentIds.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int skillPoints = 10, morePoints = 12, coins = 13, ingots = 17, list = 40;
constexpr int rowLevel = 26, troopSize = 28, rowLife = 34, train = 39, unlockText = 61;
constexpr int level = 1301, life = 1425, effect = 1690, material = 1580, coinCost = 1578, upgrade = 1579;
constexpr int close = 1255, topLevelNote = 1968, missing = 1587, missingPrice = 1588, buyMissing = 1586;
constexpr int newTotal = 1602, pointPrice = 1605, buyPoints = 1604, closePoints = 1596;
}  // namespace tag

constexpr int militiaRow = 0, thunderRow = 2, catapultRow = 3, decoyRow = 4;
constexpr int pouch = 103, pouchPrice = 10;

class School : public GameTest {
protected:
    // Pouches are the training material. With the default of 0 the player keeps only those he
    // starts with.
    void enter(int roleLevel, int morePouches = 0) {
        logIn([=](server::PlayerEditor& player) {
            player.setLevel(roleLevel);
            player.addCoins(500000);
            if (morePouches > 0) player.addItem(pouch, morePouches);
        });
        tap(hub::school);
    }

    // The label must begin with a digit, or std::stoi throws. It stops at the first other
    // character, so "12/30" would give 12.
    int number(int labelTag, Node* within = nullptr) const { return std::stoi(text(labelTag, within)); }
};

TEST_F(School, ASkillIsTrainedLevelByLevelToTheTop) {
    enter(13, 999);
    // Role level 13 is below the 18 that the catapult needs, so its row shows the condition in
    // place of the button.
    EXPECT_EQ(text(tag::unlockText, row(tag::list, catapultRow)), "等级达到18级解锁");
    EXPECT_FALSE(shown(tag::train, row(tag::list, catapultRow)));
    EXPECT_TRUE(shown(tag::train, row(tag::list, decoyRow)));
    EXPECT_FALSE(shown(tag::troopSize, row(tag::list, thunderRow)));
    EXPECT_EQ(text(tag::troopSize, row(tag::list, militiaRow)), "9");
    snapshot("xueyuan");

    tap(tag::train, row(tag::list, militiaRow));
    // Nine upgrades lead from level 1 to the top level 10. The cost is read before each tap,
    // because the label then moves on to the next level.
    for (int level = 1; level < 10; ++level) {
        EXPECT_EQ(number(tag::level), level);
        const int coinsLeft = number(tag::coins) - number(tag::coinCost);
        if (level == 3) snapshot("jineng");
        tap(tag::upgrade);
        EXPECT_EQ(number(tag::coins), coinsLeft);
    }
    EXPECT_TRUE(shown(tag::topLevelNote));
    EXPECT_FALSE(shown(tag::upgrade));
    EXPECT_FALSE(shown(tag::coinCost));
    snapshot("jineng", "top");

    const auto* skill = SqliteHelper::getInstance()->getSkillWithIndex(skillId::militia);
    const auto* leader = SqliteHelper::getInstance()->getHeroInfoWithIndex(skill->f_pet_id);
    // The skill's value at level 10 serves as the leader's level. His first level is already in
    // f_init_hp, hence the - 1: a value of 10 would add nine steps.
    const int life = leader->f_init_hp + (skill->getSkillValue(10) - 1) * leader->f_level_add_hp;
    EXPECT_EQ(number(tag::life), life);
    tap(tag::close);
    EXPECT_EQ(number(tag::rowLife, row(tag::list, militiaRow)), life);
    EXPECT_EQ(number(tag::rowLevel, row(tag::list, militiaRow)), 10);
    EXPECT_FALSE(shown(tag::train, row(tag::list, militiaRow)));
    expectStateOfFreshLogin();
}

TEST_F(School, OnlyTheRegionalEditionSellsTheMissingMaterial) {
    enter(4);
    tap(tag::train, row(tag::list, thunderRow));
    // The starting pouches pay for this upgrade but not for the next, which leaves the level at 2
    // and sounds the error.
    tap(tag::upgrade);
    EXPECT_EQ(text(tag::effect), "召唤天雷，对范围内敌军造成700伤害");
    tap(tag::upgrade);
    EXPECT_EQ(number(tag::level), 2);
    EXPECT_TRUE(heard(sound::error));
    EXPECT_FALSE(shown(tag::buyMissing));
    tap(tag::close);

    gameData().regionalEdition = true;
    tap(tag::train, row(tag::list, thunderRow));
    // The counts are indexed by the level to be reached: the skill stands at 2, so entry 3
    // applies.
    const int needed = SqliteHelper::getInstance()->getSkillWithIndex(skillId::thunder)->f_uplevel_itemcount[3];
    const int missing = needed - gameData().itemCount(pouch);
    EXPECT_EQ(number(tag::missing), missing);
    EXPECT_EQ(number(tag::missingPrice), missing * pouchPrice);
    snapshot("jineng", "offer");

    tap(tag::buyMissing);
    // {0} is used twice, so held and needed must be equal: the offer covers the gap and no more.
    EXPECT_EQ(text(tag::material), fmt::format("{0}/{0}", needed));
    // The player starts with 100 ingots. Four missing pouches, for example, would cost 40 and
    // leave 60.
    EXPECT_EQ(number(tag::ingots), 100 - missing * pouchPrice);
    EXPECT_FALSE(shown(tag::buyMissing));
    tap(tag::upgrade);
    EXPECT_EQ(number(tag::level), 3);

    // The player belongs to the account of the other edition.
    gameData().regionalEdition = false;
    expectStateOfFreshLogin();
}

TEST_F(School, ATrainingRedrawsTheRowLastTouchedAlone) {
    enter(13);
    // Changes the role's level in the client's data only. At 20 the catapult would be unlocked, so
    // its row shows whether it was redrawn.
    gameData().getRoleInfo()->set_level(20);
    res7002SkillUpdate training;
    training.mutable_info()->set_skillid(skillId::militia);
    training.mutable_info()->set_skilllevel(2);
    deliver(code::resSkillUpdate, training);
    EXPECT_EQ(number(tag::rowLevel, row(tag::list, militiaRow)), 1) << "no row has been touched";

    // This press also makes the militia row the last one touched, so the next answer reaches it.
    EXPECT_TRUE(tutorialHeardBeforeClick(find(tag::train, row(tag::list, militiaRow))));
    tap(tag::close);
    training.mutable_info()->set_skilllevel(3);
    deliver(code::resSkillUpdate, training);
    EXPECT_EQ(number(tag::rowLevel, row(tag::list, militiaRow)), 3);
    // Only the militia row was redrawn, so the catapult still shows the lock for level 13.
    EXPECT_FALSE(shown(tag::train, row(tag::list, catapultRow))) << "the lock of the level when the school opened";
}

TEST_F(School, SkillPointsAreBoughtUntilNoneAreLeft) {
    enter(20);
    for (int purchase = 1; purchase <= 2; ++purchase) {
        tap(tag::morePoints);
        // Both figures are taken while the panel is open, as it closes itself after the purchase.
        const int total = number(tag::newTotal), coinsLeft = number(tag::coins) - number(tag::pointPrice);
        EXPECT_GT(total, number(tag::skillPoints));
        if (purchase == 1) snapshot("point");
        tap(tag::buyPoints);
        EXPECT_FALSE(current<SkillPointPanel>());
        EXPECT_EQ(number(tag::skillPoints), total);
        EXPECT_EQ(number(tag::coins), coinsLeft);
    }
    // Answers without content must leave points and skills as they are.
    deliver(code::resAddMp, res7004AddMp());
    deliver(code::resSkillUpdate, res7002SkillUpdate());
    expectStateOfFreshLogin();

    // A purchase count beyond what can be bought leaves no new total and a dead button. It is set
    // after the comparison above, because the server knows nothing of it.
    gameData().getRoleInfo()->set_mpcount(INT_MAX);
    tap(tag::morePoints);
    EXPECT_FALSE(shown(tag::newTotal));
    EXPECT_FALSE(find(tag::buyPoints)->isEnabled());
    tap(tag::closePoints);
    EXPECT_FALSE(current<SkillPointPanel>());
}

}  // namespace
}  // namespace kestal::test
