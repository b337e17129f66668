/*
 * Raises a general in each way the screen offers: books for his level, banners for the size of his
 * troop, soldier levels and scrolls for his skills. Each test opens the tab and the panel, raises
 * until a limit or shortage shows, and checks labels, buttons, effects and sounds.
 * tapShowsEffect() both performs the raise and reports its effect, so a call to it inside an
 * expectation changes the state. The last test switches the edition to compare the panels with and
 * without an offer.
 */
#include "army/generals/GeneralsTest.h"
#include "core/data/ContentIds.h"

namespace kestal::test {
namespace {

namespace tag {
using namespace generalsTag;
constexpr int addExperience = 1064;
constexpr int oneLargeBook = 1264;
constexpr int oneMediumBook = 1265;
constexpr int hundredSmallBooks = 50080;
constexpr int levelInPanel = 1250;

constexpr int troopSize = 1111;
constexpr int troopLevel = 1112;
constexpr int raiseTroop = 1264;
constexpr int quickRaise = 6301;
constexpr int soldierCount = 1298;
constexpr int troopMaterials = 1301;
constexpr int troopOffer = 1436;
constexpr int troopFullNote = 2592;
// Same number as troopMaterials, just as raiseTroop equals oneLargeBook. Which widget is found
// depends on the open panel, so a panel must be closed before another is read.
constexpr int soldierLevel = 1301;
constexpr int troopCapNote = 10231;

constexpr int passiveSkill = 1093;
constexpr int activeSkill = 1094;
constexpr int activeLevel = 1086;
constexpr int passiveLevel = 1088;
constexpr int raiseSkill = 1539;
constexpr int skillGoal = 1543;
constexpr int skillOffer = 1437;
}  // namespace tag

constexpr int skillScroll = 102, ridersBanner = 112;

using Growth = GeneralsTest;

TEST_F(Growth, BooksRaiseTheLevelAndAPileUsesAsManyAsThereAre) {
    openScreen([](auto& player) { player.addItem(itemId::mediumExpBook); });
    tap(tag::addExperience);
    EXPECT_FALSE(current<UIEffect>());
    EXPECT_FALSE(find(tag::oneLargeBook)->isEnabled());
    snapshot("expadd");

    EXPECT_TRUE(tapShowsEffect(tag::oneMediumBook));
    // The only medium book is spent, so its button goes dead.
    EXPECT_FALSE(find(tag::oneMediumBook)->isEnabled());
    tap(tag::hundredSmallBooks);
    // The request names the full hundred whatever the bag holds. Afterwards no small book is left.
    EXPECT_EQ(lastSent<Req3015PetEatBook>(code::reqPetEatBook).count(), 100);
    EXPECT_EQ(gameData().itemCount(itemId::smallExpBook), 0);
    EXPECT_EQ(text(tag::levelInPanel), fmt::format("LV {}", hero().level()));
    expectStateOfFreshLogin();
}

TEST_F(Growth, ATroopGrowsToTwentySoldiers) {
    openScreen([](auto& player) { player.addItem(ridersBanner, 600); });
    tap(tag::troopTab);
    tap(tag::troopSize);
    snapshot("amountadd");
    // Starts from the general's present count, so the number of taps follows the data. The 600
    // banners have to last for all of them.
    for (int count = hero().soldiercount(); count < 20; ++count) EXPECT_TRUE(tapShowsEffect(tag::raiseTroop));
    EXPECT_EQ(text(tag::soldierCount), "20");
    EXPECT_TRUE(shown(tag::troopFullNote));
    EXPECT_FALSE(shown(tag::troopMaterials));
    EXPECT_FALSE(find(tag::raiseTroop)->isEnabled());
    expectStateOfFreshLogin();
}

TEST_F(Growth, SoldiersRiseToTwiceTheRolesLevelAndThePanelFollowsTheQuickRaise) {
    openScreen();
    tap(tag::troopTab);
    tap(tag::troopLevel);
    snapshot("lvup");
    EXPECT_TRUE(tapShowsEffect(tag::raiseTroop));
    EXPECT_EQ(text(tag::soldierLevel), "2");
    // Must be checked before the quick raise, which does play this sound.
    EXPECT_FALSE(heard(sound::armyLevelUp));

    tap(tag::quickRaise);
    EXPECT_TRUE(heard(sound::armyLevelUp));
    // 2 * 10, so the soldiers stop at level 20.
    EXPECT_EQ(text(tag::soldierLevel), std::to_string(2 * roleLevel));
    EXPECT_TRUE(shown(tag::troopCapNote));
    EXPECT_FALSE(find(tag::raiseTroop)->isEnabled());
    EXPECT_FALSE(find(tag::quickRaise)->isEnabled());
    expectStateOfFreshLogin();
}

TEST_F(Growth, EachSkillIsRaisedByItselfUpToLevelTen) {
    openScreen([](auto& player) { player.addItem(skillScroll, 900); });
    tap(tag::skillsTab);
    tap(tag::activeSkill);
    EXPECT_FALSE(heard(sound::roleLevelUp));
    snapshot("skillup");
    EXPECT_TRUE(tapShowsEffect(tag::raiseSkill));
    // The label names the next level: one raise took the skill from 1 to 2, so it now offers 3.
    EXPECT_EQ(text(tag::skillGoal), "升级到等级3");
    tap(tag::closePanel);

    tap(tag::passiveSkill);
    // Nine raises lead from level 1 to 10. The active skill must still stand at 2 afterwards.
    for (int level = 1; level < 10; ++level) tap(tag::raiseSkill);
    EXPECT_EQ(text(tag::skillGoal), "已经是最高级别！");
    EXPECT_FALSE(find(tag::raiseSkill)->isEnabled());
    tap(tag::closePanel);
    EXPECT_EQ(text(tag::activeLevel), "LV2");
    EXPECT_EQ(text(tag::passiveLevel), "LV10");
    expectStateOfFreshLogin();
}

TEST_F(Growth, OnlyTheRegionalEditionSellsWhatIsMissing) {
    openScreen([](auto& player) { player.addIngots(1000); });
    tap(tag::troopTab);
    tap(tag::troopSize);
    EXPECT_THAT(text(tag::troopMaterials), testing::StartsWith("0/"));
    EXPECT_FALSE(shown(tag::troopOffer));
    tap(tag::closePanel);

    gameData().regionalEdition = true;
    tap(tag::troopSize);
    snapshot("amountadd", "offer");
    // No banner is held, so the amount on offer is the whole need, and after the purchase both
    // halves of the label show it.
    const auto missing = text(tag::offerCount);
    // Worked out before the purchase, because the offer disappears with it. The price is for the
    // whole amount.
    const int ingotsAfter = gameData().getRoleInfo()->ingot() - std::stoi(text(tag::offerPrice));
    tap(tag::buy);
    EXPECT_EQ(text(tag::troopMaterials), missing + "/" + missing);
    EXPECT_EQ(gameData().getRoleInfo()->ingot(), ingotsAfter);
    EXPECT_FALSE(shown(tag::troopOffer));
    tap(tag::closePanel);

    tap(tag::skillsTab);
    tap(tag::activeSkill);
    // Raises until the scrolls run out. Eight raises at most end at level 9, which leaves one for
    // the check below.
    for (int level = 1; level < 9 && !shown(tag::skillOffer); ++level) tap(tag::raiseSkill);
    // Buying alone plays no effect. The raise that it pays for does.
    EXPECT_FALSE(tapShowsEffect(tag::buy));
    EXPECT_TRUE(tapShowsEffect(tag::raiseSkill));

    gameData().regionalEdition = false;  // the edition under which the account was made
    expectStateOfFreshLogin();
}

}  // namespace
}  // namespace kestal::test
