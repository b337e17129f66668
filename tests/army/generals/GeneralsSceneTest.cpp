/*
 * Drives the generals screen from list to star-up: order and tabs, dismissal, the choice of
 * star-up material, its preview and the answers that arrive late, empty or for unknown models. The
 * tests select a general by instance id, switch tabs and read rows and labels back, with listed()
 * and candidates() turning the two lists into names. The player has five generals before a test
 * adds more, which is where the expected counts come from. Some tests skip the taps and deliver
 * answers or edit gameData() directly, to reach states that play would not easily produce.
 */
#include "army/generals/GeneralsTest.h"
#include "army/generals/JinhuaTSPanel.h"
#include "core/data/Constants.h"
#include "core/hub/MainScene.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
using namespace generalsTag;
constexpr int back = 1041;
constexpr int rowFrame = 1083;
constexpr int rowSelection = 52180;
constexpr int extraStars = 51728;
constexpr int fightPower = 10659;
constexpr int firstBond = 1068;
constexpr int secondBond = 1071;
constexpr int activeSkillText = 1089;
constexpr int weaponSlot = 1043;
constexpr int ringSlot = 1047;
constexpr int attributesTab = 1038;
constexpr int addExperience = 1064;
constexpr int dismiss = 1065;
constexpr int troopSize = 1111;
constexpr int troopLevel = 1112;
constexpr int passiveSkill = 1093;
constexpr int activeSkill = 1094;
constexpr int confirmDismissal = 1264;
constexpr int dismissalRefund = 1394;

constexpr int starList = 53307;
constexpr int candidateName = 55432;
constexpr int candidateFace = 53336;
constexpr int tick = 54062;
constexpr int oneStarFilter = 55987;
constexpr int fiveStarFilter = 56442;
constexpr int starProgress = 54984;
constexpr int cover = 57375;
constexpr int tickCheap = 53331;
constexpr int preview = 53333;
constexpr int previewExtraStars = 53916;
constexpr int previewProgress = 54980;
constexpr int gainList = 54057;
constexpr int gainPicture = 4416;
constexpr int gainValue = 4424;
constexpr int verdict = 4391;
constexpr int confirmStarUp = 4390;
constexpr int closePreview = 54061;
}  // namespace tag

constexpr int zhangFei = 1002, zhaoYun = 1003, lvBu = 1005, diaoChan = 1016, zhangLiao = 1018, huangGai = 1026;

class Generals : public GeneralsTest {
protected:
    // Takes the names from the row objects, not from their labels. The cast needs each row of the
    // list to be a HeroListItem.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (Widget* each : find<ListView>(tag::list)->rows()) {
            names.push_back(static_cast<HeroListItem*>(each)->general.name());
        }
        return names;
    }

    // Reads the visible labels, so the result follows the star filters and the order on screen.
    // The star tab must be open.
    std::vector<std::string> candidates() const {
        std::vector<std::string> names;
        for (Widget* each : find<ListView>(tag::starList)->rows()) names.push_back(text(tag::candidateName, each));
        return names;
    }
};

TEST_F(Generals, AreListedFieldedFirstThenByStarLevelAndIdAndShownOnFourTabs) {
    std::int64_t greatest = 0;
    openScreen([&](auto& player) {
        player.addGeneral({.model = zhaoYun, .level = 2});
        player.addGeneral({.model = zhangFei});
        player.addGeneral({.model = diaoChan, .star = 5});
        player.addGeneral({.model = zhangLiao});
        greatest = player.addGeneral({.model = lvBu, .star = 10});
    });
    // The first four are fielded, which puts them ahead even of Lü Bu with his ten stars. Zhou
    // Cang, the starting general left in reserve, comes last.
    EXPECT_THAT(listed(), ElementsAre("关羽", "刘备", "韩当", "马岱", "吕布", "赵云", "貂蝉", "张飞", "张辽", "周仓"));
    EXPECT_EQ(text(tag::count), "10/20");
    // The first row is selected when the screen opens, so the figures are those of Guan Yu, whom
    // hero() returns.
    EXPECT_EQ(text(tag::fightPower), std::to_string(hero().fightpower()));
    EXPECT_NE(find(tag::firstBond)->color().r, find(tag::secondBond)->color().r) << "Liu Bei alone is fielded";
    snapshot("harrick");
    tap(tag::troopTab);
    EXPECT_FALSE(shown(tag::fightPower));
    snapshot("harrick", "troop");
    tap(tag::skillsTab);
    EXPECT_THAT(text(tag::activeSkillText), testing::HasSubstr(std::to_string(hero().skilldamage())));
    snapshot("harrick", "skills");

    tap(tag::starTab);
    EXPECT_FALSE(shown(tag::cover));
    select(greatest);
    EXPECT_FALSE(shown(tag::rowSelection, row(tag::list, 0)));
    // Rows count from 0, so row 4 is Lü Bu. His frame stops at five stars and the other five
    // appear as "+5".
    EXPECT_EQ(find<Image>(tag::rowFrame, row(tag::list, 4))->picture(), "harrick_5.png");
    EXPECT_EQ(text(tag::extraStars), "+5");
    EXPECT_EQ(text(tag::starProgress), "100/100");
    EXPECT_TRUE(find(tag::cover)->isTouchEnabled());
    snapshot("harrick", "covered");
    // The list still takes taps while the cover is up.
    tap(row(tag::list, 8));
    EXPECT_TRUE(shown(tag::cover));

    tap(tag::back);
    EXPECT_TRUE(current<MainScene>());
}

TEST_F(Generals, ADismissalLowersTheCountAndSelectsTheFirstRow) {
    std::int64_t spare = 0;
    openScreen([&](auto& player) { spare = player.addGeneral({.model = zhangLiao, .level = 5}); });
    // Nobody has been selected yet, so this tries to dismiss the fielded Guan Yu. The count stays
    // at five generals plus the spare.
    tap(tag::dismiss);
    tap(tag::confirmDismissal);
    EXPECT_EQ(text(tag::count), "6/20") << "a fielded general stays";
    wait(4);

    select(spare);
    tap(tag::dismiss);
    snapshot("fire");
    // The refund is looked up under 5, the level given to the spare, and then by the star the
    // model is born with.
    const int bornStar = SqliteHelper::getInstance()->getHeroInfoWithIndex(zhangLiao)->f_star;
    EXPECT_EQ(text(tag::dismissalRefund),
              fmt::format("x{}", SqliteHelper::getInstance()->getFireWithIndex(5)->f_item_count[bornStar]));
    tap(tag::confirmDismissal);
    EXPECT_FALSE(current<PopUpPanel>());
    EXPECT_EQ(text(tag::count), "5/20");
    EXPECT_EQ(text(tag::name), "关羽");
    expectStateOfFreshLogin();
}

TEST_F(Generals, ADismissalThatReturnsNoneSaysSo) {
    openScreen();
    // Sets all five refund counts to zero before the panel opens, so that it has to print "x0".
    editStaticData(
        "UPDATE t_pet_fire SET f_item1_count = 0, f_item2_count = 0, f_item3_count = 0, "
        "f_item4_count = 0, f_item5_count = 0");
    tap(tag::dismiss);
    EXPECT_EQ(text(tag::dismissalRefund), "x0");
}

TEST_F(Generals, AStarUpConsumesTheTickedReserveAndKeepsTheSelection) {
    std::int64_t target = 0;
    openScreen([&](auto& player) {
        target = player.addGeneral({.model = diaoChan});
        for (const int model : {zhangFei, zhangLiao, huangGai}) player.addGeneral({.model = model});
    });
    select(target);
    tap(tag::starTab);
    // Fielded generals and the target itself are not offered. Zhang Fei is missing until the
    // five-star filter is switched on.
    EXPECT_THAT(candidates(), ElementsAre("周仓", "黄盖", "张辽"));
    // Each tap toggles one filter: the first removes Zhou Cang, the second brings in Zhang Fei.
    // The weakest come first, the reverse of the general list.
    tap(tag::oneStarFilter);
    tap(tag::fiveStarFilter);
    EXPECT_THAT(candidates(), ElementsAre("黄盖", "张辽", "张飞"));

    tap(tag::preview);
    EXPECT_THAT(toasts(), ElementsAre(constantText(constant::starUpNoMaterialText)));
    // With nothing ticked the client answers by itself and asks the server for no preview.
    EXPECT_EQ(sentCount(code::reqGetPetStarAtt), 0);
    wait(4);

    tap(tag::tickCheap);
    snapshot("harrick", "star");
    tap(tag::preview);
    EXPECT_EQ(text(tag::previewProgress), "85/300");
    EXPECT_EQ(text(tag::verdict), constantText(constant::starUpNotReachedText));
    tap(tag::closePreview);

    EXPECT_EQ(find(tag::candidateFace, row(tag::starList, 0))->scaleX(), 0.45f);
    // Adds Zhang Fei to the two ticked before. He brings 400 points: 85 + 400 = 485, of which 300
    // pay for the star and 185 remain towards the next 600.
    tap(tag::tick, row(tag::starList, 2));
    tap(tag::preview);
    EXPECT_EQ(text(tag::previewProgress), "185/600");
    const auto& gains = find<ListView>(tag::gainList)->rows();
    // Row 0 is the model from which the others are made, so the three gains are rows 1 to 3.
    ASSERT_EQ(gains.size(), 4u);
    EXPECT_THAT(texts(gains[0]), ElementsAre()) << "the model row keeps the template's content";
    EXPECT_EQ(find<Image>(tag::gainPicture, gains[1])->picture(), "shuxing4.png");
    EXPECT_EQ(find<Image>(tag::gainPicture, gains[3])->picture(), "shuxing1.png");
    EXPECT_NE(text(tag::gainValue, gains[1]), "");
    snapshot("jinhuats");
    EXPECT_TRUE(tapShowsEffect(tag::confirmStarUp));
    EXPECT_TRUE(heard(sound::upgradeDone));
    EXPECT_EQ(text(tag::name), "貂蝉");
    EXPECT_EQ(text(tag::starProgress), "185/600");
    // Nine generals less the three consumed.
    EXPECT_EQ(text(tag::count), "6/20");
    // Zhou Cang is still in reserve, but the one-star filter is still off and hides him.
    EXPECT_THAT(candidates(), ElementsAre());
    expectStateOfFreshLogin();
}

TEST_F(Generals, TheTutorialHearsOfAPressedButtonBeforeItsClickSounds) {
    std::int64_t target = 0;
    openScreen([&](auto& player) {
        target = player.addGeneral({.model = diaoChan});
        player.addGeneral({.model = zhangFei});
    });
    select(target);
    const std::pair<int, int> cases[] = {
        {tag::attributesTab, tag::addExperience}, {tag::attributesTab, tag::dismiss},
        {tag::attributesTab, tag::weaponSlot},    {tag::attributesTab, tag::ringSlot},
        {tag::troopTab, tag::troopSize},          {tag::troopTab, tag::troopLevel},
        {tag::skillsTab, tag::passiveSkill},      {tag::skillsTab, tag::activeSkill},
        {tag::starTab, tag::tickCheap},           {tag::starTab, tag::preview},
    };
    int shownTab = tag::attributesTab;
    // Each button is paired with the tab that shows it. The exchange stores the new tab and
    // returns the old one, so a tab is tapped only when it changes.
    for (const auto& [tab, button] : cases) {
        if (std::exchange(shownTab, tab) != tab) tap(tab);
        EXPECT_TRUE(tutorialHeardBeforeClick(find(button))) << button;
        // Some buttons open a panel, which has to be gone before the next button is pressed.
        if (auto* panel = current<PopUpPanel>()) {
            panel->onClosePanelHandler(nullptr);
            settle();
        }
    }
}

TEST_F(Generals, ThePointsMustExceedAStarsNeedToPassIt) {
    launch();
    const struct {
        int star, progress, points, reached, remainder;
    } cases[] = {{4, 0, 300, 4, 300}, {4, 100, 201, 5, 1}, {4, 0, 950, 6, 50}, {9, 0, 103'600, 11, 1}};
    for (const auto& each : cases) {
        MsgBeanPet target, material;
        target.set_star(each.star);
        target.set_starprog(each.progress);
        material.set_rewardstarexp(each.points);
        const StarUpPlan plan(target, {&material});
        EXPECT_EQ(std::pair(plan.starTarget, plan.starRemainder), std::pair(each.reached, each.remainder));
    }
}

TEST_F(Generals, TheTenthStarIsPreviewedAsPlusFiveAndOnlyForWhomItWasAsked) {
    std::int64_t target = 0;
    openScreen([&](auto& player) {
        target = player.addGeneral({.model = lvBu, .star = 9});
        player.addGeneral({.model = zhangFei, .star = 9});
    });
    select(target);
    tap(tag::starTab);
    tap(tag::fiveStarFilter);
    // Zhou Cang holds row 0, so row 1 is Zhang Fei, listed since the filter was tapped.
    tap(tag::tick, row(tag::starList, 1));
    tap(tag::preview);
    EXPECT_EQ(text(tag::previewExtraStars), "+5");
    tap(tag::closePreview);

    // The selection moves on before the answer about Lü Bu arrives, so the preview must not open
    // over Guan Yu.
    select(heroId);
    Res3020PetStarAtt late;
    *late.mutable_petinfo() = gameData().pets.at(target);
    deliver(code::resPetStarAtt, late);
    EXPECT_FALSE(current<JinhuaTSPanel>());
}

TEST_F(Generals, WhatTheTablesDoNotKnowIsLoggedAndShownEmpty) {
    openScreen();
    MsgBeanItemInfo piece;
    piece.set_itemid(77'777);
    piece.set_itemmodeid(9998);
    // Both unknown models are planted in the client's data alone. The scene is then built anew, so
    // that its rows are made from the changed general.
    gameData().equipItems[piece.itemid()] = piece;
    hero().set_modelid(9999);
    show(GeneralsScene::scene());
    EXPECT_EQ(text(tag::name), "");
    EXPECT_TRUE(logged("no general 9999"));

    tap(tag::weaponSlot);
    EXPECT_THAT(texts(), testing::Not(testing::Contains("Lv0"))) << "the piece is not offered";
    EXPECT_TRUE(logged("no equipment 9998"));
}

TEST_F(Generals, EmptyAnswersChangeNothingAndAPanelOutlivesItsGeneral) {
    openScreen();
    tap(tag::addExperience);
    // An unfilled message carries no fields, so one type can stand in for the empty answer of each
    // code.
    for (const int answer : {code::resSkillUpLevel, code::resFirePet, code::resPetUpdate, code::resPetEatBook,
                             code::resPetUpStar, code::resPetStarAtt, code::resShopBuySuccess, code::resEquipUplevel}) {
        deliver(answer, Res3020PetStarAtt());
    }
    expectStateOfFreshLogin();

    // Dismisses whoever comes first until nobody is left, while the experience panel stays open.
    // The loop ends only because each answer removes its general. From here on hero() would throw,
    // as its id is gone.
    while (!gameData().pets.empty()) {
        Res3006FirePet dismissal;
        dismissal.set_id(gameData().pets.begin()->first);
        deliver(code::resFirePet, dismissal);
    }
    deliver(code::resPetEatBook, Res3016PetEatBook());
    tap(tag::closePanel);
    EXPECT_EQ(text(tag::count), "0/20");
    // With no general selected, neither the button nor the slot may open a panel.
    tap(tag::addExperience);
    tap(tag::weaponSlot);
    EXPECT_FALSE(current<PopUpPanel>());
}

}  // namespace
}  // namespace kestal::test
