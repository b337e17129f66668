/*
 * Runs the hub against a scripted server and checks what it shows for a given player: texts,
 * chapters, the arrow, level gates, red dots and the layout in several window sizes. A test
 * prepares the player while logging in, then acts by taps, by answers delivered from the server or
 * by writing to the shared game data. Much of the hub is decided while its scene is built, so a
 * test that changes the game data directly shows a new hub before it looks.
 */
#include "battle/arena/ArenaScene.h"
#include "battle/tower/PaTaScene.h"
#include "core/data/Constants.h"
#include "core/hub/BuyTiliPanel.h"
#include "core/hub/MainScene.h"
#include "core/ui/UIEffect.h"
#include "gui/Layout.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int arrow = 8199;
constexpr int firstChapterStars = 3413;
constexpr int price = 3426;
constexpr int purchasesLeft = 3428;
constexpr int buy = 3423;
constexpr int closeSignIn = 364;
constexpr int stageList = 345;
constexpr int sweep = 14320;
constexpr int closeSweep = 13618;
constexpr int dock = 124;
}  // namespace tag

/// What the dock's lacquer shows of itself beyond its buttons.
constexpr float dockRim = 8;

constexpr int arenaLevel = 15;

class Hub : public GameTest {
protected:
    // Puts a newly built hub on screen, which reads the game data afresh; the hub shown before may
    // still reflect older values.
    void revisit() { show(MainScene::scene()); }

    /// Where a button waits for its level, with nothing in its place.
    bool farOff(int button) { return find(button)->position() == Vec2{9999, 9999}; }
    // The arrow has to stand exactly in line with the button and 65 to 87 units above it. For a
    // button at (300, 200) that accepts (300, 265) up to (300, 287).
    bool arrowPointsAt(int button) {
        const Vec2 offset = find(tag::arrow)->position() - find(button)->position();
        return offset.x == 0 && offset.y >= 65 && offset.y <= 87;
    }
};

TEST_F(Hub, ANewPlayerSeesHisRoleAndTheFirstChapter) {
    logIn();
    snapshot("main", "new");
    const auto& role = *gameData().getRoleInfo();
    EXPECT_EQ(text(hub::roleName), roleName);
    EXPECT_EQ(text(hub::level), "1");
    EXPECT_EQ(text(hub::coins), std::to_string(role.coin()));
    EXPECT_EQ(text(hub::ingots), std::to_string(role.ingot()));
    EXPECT_EQ(text(tag::firstChapterStars), "0/60");
    EXPECT_TRUE(arrowPointsAt(hub::chapter(1)));
    EXPECT_FALSE(shown(hub::chapter(2)));
}

TEST_F(Hub, WithEverythingOpenNoButtonOverlapsAnotherOrLeavesTheNarrowestWindow) {
    logIn([](auto& player) {
        player.setLevel(60);
        // The division drops its remainder, so chapters 1 to 8 get 3, chapters 9 to 17 get 2 and
        // chapters 18 to 21 get 1.
        for (int chapter = 1; chapter <= 21; ++chapter) player.clearChapter(chapter, 3 - chapter / 9);
    });
    snapshot("main");
    const auto buttons = all<Button>();
    // Counted first, because the loops below would pass without a word over a list that came out
    // short or empty.
    EXPECT_EQ(buttons.size(), 36u + 21u);
    // The middle 960 columns, from the window's foot to its top: a button may be pinned to either.
    const Rect narrowest{{winSize().centre().x - 480, 0}, {960, winSize().height}};
    for (const auto* button : buttons) {
        const Rect area = button->boundsInWorld();
        // The area is an upright rectangle, so it lies inside as soon as its lower left and upper
        // right corners do.
        EXPECT_TRUE(narrowest.contains(area.origin) && narrowest.contains({area.right(), area.top()})) << button->tag();
        for (const auto* other : buttons) {
            // A button touches itself, hence the exception. A pair is compared from both sides, so
            // one overlap is reported twice.
            EXPECT_TRUE(other == button || !area.touches(other->boundsInWorld()))
                << button->tag() << " overlaps " << other->tag();
        }
    }
}

class HubInWindow : public Hub, public testing::WithParamInterface<Size> {};

// The role bar and the corner's buttons hang from the window's top edge whatever its height; the dock and the side
// column, at which the tutorial points, stay where the layout has them.
TEST_P(HubInWindow, TheRoleBarAndTheCornerKeepToTheTopEdge) {
    // The size has to be set before the log-in builds the hub, since the layout is fitted to the
    // window it finds.
    Director::getInstance()->setFrameSize(GetParam());
    logIn();
    // Half of the height that the window has beyond the layout, which is the strip above a centred
    // layout. It is zero when both are equally high.
    const float margin = (winSize().height - layoutSize.height) / 2;
    for (const int pinned :
         {hub::moreStamina, hub::moreCoins, hub::moreIngots, hub::ranking, hub::mail, hub::settings}) {
        EXPECT_LE(winSize().height - find(pinned)->boundsInWorld().top(), 24) << pinned;
    }
    for (const int kept : {hub::formation, hub::tavern, hub::signIn}) {
        // The opposite bound to the one above: a button that had moved up with the top edge would
        // come closer to it than this.
        EXPECT_GT(winSize().height - find(kept)->boundsInWorld().top(), margin + 60) << kept;
    }
}

TEST_P(HubInWindow, TheDockEndsUnderItsButtons) {
    Director::getInstance()->setFrameSize(GetParam());
    logIn();
    const Rect dock = find(tag::dock)->boundsInWorld();
    for (const int button : {hub::formation, hub::generals, hub::bag, hub::tavern, hub::school, hub::shop}) {
        // Buttons may stand at most the rim's 8 units above the dock's lower edge; a dock reaching
        // further down would show empty lacquer beneath them.
        EXPECT_LE(find(button)->boundsInWorld().bottom() - dock.bottom(), dockRim) << button;
    }
}

// Widths to heights of 1.775, 1.5 and about 1.33. Both window tests run once for each.
INSTANTIATE_TEST_SUITE_P(Sizes, HubInWindow, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}));

TEST_F(Hub, TheTowerAndTheArenaAppearAtTheirLevels) {
    logIn();
    const int towerLevel = constantValue(constant::towerLevel);
    // The last level before a gate and the first one past it, for the tower and then for the
    // arena. Both gates are checked at all four levels, so neither may open with the other's.
    for (const int level : {towerLevel - 1, towerLevel, 14, 15}) {
        gameData().getRoleInfo()->set_level(level);
        revisit();
        EXPECT_EQ(farOff(hub::tower), level < towerLevel) << level;
        EXPECT_EQ(farOff(hub::arena), level < 15) << level;
    }
}

class HubAfterASweep : public Hub, public testing::WithParamInterface<bool> {
protected:
    // A set compares equal whatever the order in which the hub added its buttons.
    std::set<int> buttonsOnShow() const {
        std::set<int> tags;
        for (const auto* button : all<Button>()) tags.insert(button->tag());
        return tags;
    }
};

// From the level before the tower's, or before the arena's.
TEST_P(HubAfterASweep, OpensWhatTheNewLevelOpensWithoutLeaving) {
    // True starts at level 14, one short of the arena; false starts one level short of the tower.
    const bool towardsArena = GetParam();
    logIn([&](auto& player) {
        player.setLevel(towardsArena ? arenaLevel - 1 : constantValue(constant::towerLevel) - 1);
        player.giveMonthCard();
        player.clearStage(101);
        player.addStamina(1000);
    });
    EXPECT_TRUE(farOff(towardsArena ? hub::arena : hub::tower));
    const int levelBefore = gameData().getRoleInfo()->level();
    tap(hub::chapter(1));
    tap(row(tag::stageList, 0));
    tap(tag::sweep);
    // The sweep's result takes a while to appear, and its close button is the sign that it has.
    waitUntil([&] { return shown(tag::closeSweep) != nullptr; });
    tap(tag::closeSweep);
    // Without a new level the comparisons below would say nothing about gates, so the test stops
    // here.
    ASSERT_GT(gameData().getRoleInfo()->level(), levelBefore);

    // Taken before the next tap, which leaves this hub; the one built by revisit() is compared
    // with it.
    const auto afterSweep = buttonsOnShow();
    tap(towardsArena ? hub::arena : hub::tower);
    EXPECT_TRUE(towardsArena ? current<ArenaScene>() != nullptr : current<PaTaScene>() != nullptr);
    // The gates and the chapters were those of a hub built for the new level.
    revisit();
    EXPECT_EQ(afterSweep, buttonsOnShow());
}

INSTANTIATE_TEST_SUITE_P(TowerOrArena, HubAfterASweep, testing::Bool());

TEST_F(Hub, TheArrowPointsAtTheHighestChapterOfTheStoryUntilOneIsOpened) {
    logIn([](auto& player) {
        player.setLevel(12);
        player.clearChapter(1);
        player.clearChapter(2);
    });
    // Two chapters are cleared, so the third is the furthest one open. Opening the second moves
    // the arrow there, and the choice outlives the hub in which it was made.
    EXPECT_TRUE(arrowPointsAt(hub::chapter(3)));
    tap(hub::chapter(2));
    EXPECT_EQ(lastSent<Req2001QueryBattleStage>(code::reqQueryBattleStage).battleid(), 2);
    revisit();
    EXPECT_TRUE(arrowPointsAt(hub::chapter(2)));
}

TEST_F(Hub, StaminaIsSoldAtRisingPricesFiveTimesADay) {
    logIn([](auto& player) {
        player.addStamina(-1000);
        player.addIngots(5000);
    });
    tap(hub::moreStamina);
    snapshot("tili");
    tap(tag::buy);
    EXPECT_FALSE(current<BuyTiliPanel>());
    auto& role = *gameData().getRoleInfo();
    EXPECT_GT(role.sp(), 0);
    EXPECT_EQ(text(hub::stamina), std::to_string(role.sp()));
    expectStateOfFreshLogin();

    // Stamina stays at 100 for both taps. The second tap nevertheless reports the used up
    // purchases, so that limit is looked at before the full stamina.
    role.set_sp(100);
    tap(hub::moreStamina);
    role.set_spbuycount(5);
    tap(hub::moreStamina);
    EXPECT_THAT(toasts(), ElementsAre("当前体力充沛，不需要恢复！", "今日购买次数已用完！"));

    // One point below full is enough for the panel to open, and three purchases out of five leave
    // two.
    role.set_sp(99);
    role.set_spbuycount(3);
    tap(hub::moreStamina);
    EXPECT_EQ(text(tag::price), std::to_string(constantValue(17)));
    EXPECT_EQ(text(tag::purchasesLeft), "2");
}

TEST_F(Hub, FullStaminaAndANewLevelAreEachCelebratedOnce) {
    logIn([](auto& player) { player.addStamina(-1000); });
    auto* screen = current<MainScene>();
    gameData().getRoleInfo()->set_sp(100);
    screen->updateRecoverProperty();
    // The second call finds stamina still full and must not add another effect.
    screen->updateRecoverProperty();
    EXPECT_EQ(all<UIEffect>().size(), 1u);

    gameData().levelUpFlag = true;
    revisit();
    // The effect for a new level comes a little after the hub is built, not with it. The flag is
    // cleared along the way, so the next hub does not celebrate again.
    EXPECT_FALSE(current<UIEffect>());
    waitUntil([&] { return current<UIEffect>() != nullptr; }, 2);
    EXPECT_FALSE(gameData().levelUpFlag);
}

TEST_F(Hub, SigningInPaysOutAndTheRedDotsAreAskedForAgain) {
    constexpr int claim = 359;
    logIn();
    tap(hub::signIn);
    tap(claim);
    EXPECT_FALSE(shown(claim));
    EXPECT_EQ(text(hub::coins), std::to_string(gameData().getRoleInfo()->coin()));

    Res9008RedPoint due;
    due.set_issignredpoint(1);
    // Only the value 1 lights a dot: the 2 given for mail leaves its dot dark, as checked below.
    due.set_ismailredpoint(2);
    // Closing the sign-in panel sends the request, so the answer must be in place before that tap.
    script(code::reqGetRedPoint, code::resRedPoint, due);
    tap(tag::closeSignIn);
    settle();
    EXPECT_EQ(sentCount(code::reqGetRedPoint), 2);
    EXPECT_TRUE(shown(hub::activitiesDot));
    for (const int dot : {hub::achievementsDot, hub::mailDot, hub::monthCardDot}) EXPECT_FALSE(shown(dot)) << dot;
    expectStateOfFreshLogin();
}

TEST_F(Hub, AClaimReplacesOnlyTheListOfItsOwnCategory) {
    logIn();
    // Categories count from 1 and lists from 0, so 1 fills lists[0] and 3 fills lists[2]. The
    // values 0 and 4 lie outside that range and come last, so that any harm they did to the lists
    // would still be seen. Category 2 is left out, and its list must stay empty.
    for (const int category : {1, 3, 0, 4}) {
        Res11004RewardAchieve claim;
        claim.set_tabindex(category);
        claim.set_isreward(category == 3);
        claim.add_achieveinfos()->set_achieveid(category);
        deliver(code::resRewardAchieve, claim);
    }
    const auto& lists = gameData().achieveLists;
    EXPECT_EQ(lists[0].at(0).achieveid(), 1);
    EXPECT_TRUE(lists[1].empty());
    EXPECT_EQ(lists[2].at(0).achieveid(), 3);
    EXPECT_EQ(gameData().achieveInfos.isreward3(), 1);
}

TEST_F(Hub, AnswersThatLackWhatTheyShouldCarryChangeNothing) {
    logIn();
    deliver(code::resRewardMediaCard, Res12010RewardMediaCard());
    EXPECT_FALSE(current<PopUpPanel>());

    Res2010BattleList list;
    // The list names 23 alone, so the first chapter's button goes, and the arrow has nothing left
    // to point at.
    list.add_battleinfos()->set_battleid(23);
    list.mutable_battleinfos(0)->set_isopen(1);
    deliver(code::resBattleList, list);
    EXPECT_FALSE(shown(hub::chapter(1)));
    EXPECT_FALSE(shown(tag::arrow));

    deliver(code::resQuickFightFinish, Res2012QuickFightFinish());
    expectStateOfFreshLogin();
}

}  // namespace
}  // namespace kestal::test
