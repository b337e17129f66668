/*
 * Registers tips on a button and checks what appears while it is pressed. The fixture logs in and
 * puts a plain button in the middle of the current screen; each test then registers a tip,
 * presses, looks for the tip's background by its tag and mostly releases again. The tips manager
 * is shared and outlives a change of screen, whereas the button belongs to the scene it was added
 * to.
 */
#include "core/data/Constants.h"
#include "core/hub/MainScene.h"
#include "core/ui/RewardCell.h"
#include "core/ui/TipsManager.h"
#include "support/GameTest.h"

namespace kestal::test {
namespace {

constexpr int guanYu = 1001;
constexpr int tipBackground = 4;

class Tips : public GameTest {
protected:
    void SetUp() override {
        logIn();
        addButton();
    }

    void addButton() {
        button = Widget::create();
        button->setSize({60, 60});
        button->setAnchor({0.5f, 0.5f});
        button->setPosition(winSize().centre());
        current<BaseUIScene>()->addChild(button);
    }

    // Takes the first item with an attack value, skipping ids that have no item. The search ends
    // in giveUp(), so callers need no null check.
    static EquipItemValue* aWeapon() {
        for (int id = 1; id < 10000; ++id) {
            auto* item = SqliteHelper::getInstance()->getEquipItemWithIndex(id);
            if (item && item->f_atk > 0) return item;
        }
        giveUp("the database has no weapon");
    }

    TipsManager* tips = TipsManager::getInstance();
    Widget* button = nullptr;
};

TEST_F(Tips, EachKindShowsWhileTheFingerRests) {
    // The text is looked for while the finger is down, and the background has to be gone right
    // after the release, without waiting.
    const auto hold = [&](const std::string& layout, const std::string& expected) {
        press(button);
        EXPECT_THAT(texts(find(tipBackground)), testing::Contains(expected));
        snapshot(layout);
        release();
        EXPECT_FALSE(shown(tipBackground));
    };
    const Handle<EquipItemValue> weapon = aWeapon();
    tips->registerShuXingTips(button, constant::critTipText);
    hold("tips_shuxing", constantText(constant::critTipText));
    tips->registerDaoJuTips(button, weapon);
    hold("tips_daoju", weapon->f_desc);
    tips->registerEquipTips(button, weapon, 5);
    // Level 1 shows the bare attack and each further level adds one increment: an attack of 20
    // with an increment of 3 would show 32 at level 5.
    hold("tips_equip", std::to_string(weapon->f_atk + 4 * weapon->f_add_atk));
    tips->registerHeroTips(button, SqliteHelper::getInstance()->getHeroInfoWithIndex(guanYu));
    hold("tips_harrick", "骑兵");
}

TEST_F(Tips, EachKindKeepsOneViewAcrossRegistrationsAndScreens) {
    const auto viewShownBy = [&](const std::function<void()>& registration) {
        registration();
        press(button);
        // A weak reference does not keep the view alive, so finding it set later proves that the
        // view outlived its release.
        const Weak<Node> view = find(tipBackground)->parent();
        release();
        settle();
        return view;
    };
    const Handle<EquipItemValue> weapon = aWeapon();
    const auto attribute = viewShownBy([&] { tips->registerShuXingTips(button, constant::critTipText); });
    const auto equipment = viewShownBy([&] { tips->registerEquipTips(button, weapon, 1); });
    ASSERT_TRUE(attribute && equipment);
    EXPECT_NE(attribute.get(), equipment.get());
    // The same view has to come back with the new level's figures, which the next line checks.
    EXPECT_EQ(viewShownBy([&] { tips->registerEquipTips(button, weapon, 5); }).get(), equipment.get());
    EXPECT_THAT(texts(equipment.get()), testing::Contains(std::to_string(weapon->f_atk + 4 * weapon->f_add_atk)));

    show(MainScene::scene());
    // The old button went with the old scene, so the registration needs a new one.
    addButton();
    EXPECT_EQ(viewShownBy([&] { tips->registerShuXingTips(button, constant::critTipText); }).get(), attribute.get());
}

TEST_F(Tips, ATipGoesLeftOfAButtonAtTheRightEdge) {
    tips->registerShuXingTips(button, constant::critTipText);
    // With its centre 40 from the right edge, the button leaves no room on that side; the tip is
    // expected 165 to its left at the same height.
    button->setPosition({winSize().width - 40, 300});
    press(button);
    EXPECT_EQ(find(tipBackground)->boundsInWorld().centre(), button->position() - Vec2(165, 0));
}

TEST_F(Tips, AReusedRewardCellDropsItsOldTip) {
    constexpr RewardCell cell{1, 2, RewardCell::none, RewardCell::none};
    button->setTag(cell.button);
    auto* picture = make<Image>();
    picture->setTag(cell.picture);
    button->addChild(picture);

    cell.show(button, Reward::general(guanYu));
    press(button);
    EXPECT_TRUE(shown(tipBackground));
    release();
    // Coins register no tip of their own, so the general's would still show if the cell did not
    // remove it.
    cell.show(button, Reward::coins(5));
    press(button);
    EXPECT_FALSE(shown(tipBackground));
}

}  // namespace
}  // namespace kestal::test
