/*
 * Exercises the HUD of a running battle by tapping its buttons and by calling its update and
 * announcement methods directly, then checks labels, bars, stars, toasts and sounds. A test first
 * brings a logged-in player to the preview and then calls start(). Skill points, elapsed seconds,
 * star limits and the selected skill button live in gameData(), which the tests both read and
 * overwrite. Where the battle's own clock or armies would disturb exact numbers, they are stopped
 * first.
 */
#include "battle/hud/HudTest.h"
#include "battle/hud/KillAlertList.h"
#include "battle/hud/SkillCanvasBtn.h"
#include "core/data/ContentIds.h"
#include "core/sdk/CommonSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"

namespace kestal::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int ownHp = 87;
constexpr int enemyHp = 88;
constexpr int clock = 93;
constexpr int skillPoints = 96;
constexpr int cost = 100;
constexpr int autoCast = 103;
constexpr int pause = 105;
constexpr int speed = 106;
constexpr int speedText = 107;
constexpr int resume = 108;
constexpr int ownRoleSkill = 10764;
constexpr int enemyKiller = 11142;
constexpr int stars[] = {11511, 11516, 11518};
}  // namespace tag

constexpr int autoCastLevel = 5;
constexpr int tripleSpeedLevel = 10;
constexpr int allSkillsLevel = 18;

class Fighting : public HudTest {
protected:
    void fightAt(int level) {
        reachPreview(atLevel(level));
        start();
    }
    static Hero* general(FormationType side) { return Formation::ofSide(side).front()->general; }
    // A star counts as lit while its horizontal scale is above zero, so one that is still
    // shrinking is counted too; callers wait 0.6 seconds after an update before they count.
    int litStars() {
        return std::ranges::count_if(tag::stars, [&](int star) { return find(star)->scaleX() > 0; });
    }
};

TEST_F(Fighting, EachRoleSkillIsCastByATapOnItsButtonAndOneOnTheMap) {
    reachPreview([](auto& player) {
        player.setLevel(allSkillsLevel);
        for (int i = 0; i < 9; ++i) player.clearStage(firstStage + i);
        player.addGeneral({.model = 1001, .level = 2, .slot = 13});
    });
    start();
    const auto buttons = all<SkillCanvasBtn>();
    ASSERT_EQ(buttons.size(), skillId::roleSkills.size());
    EXPECT_EQ(buttons.back()->boundsInWorld().centre(), (Vec2{winSize().width - 85, 60}));

    // One assignment sets both the battle's pool and the local tally. The tally then drops by each
    // skill's first price, so the label is checked against a sum kept apart from the HUD's.
    int points = gameData().fightMp = 80;
    Vec2 target = winSize().centre() - Vec2{240, 80};
    for (SkillCanvasBtn* button : buttons) {
        const SkillValue& skill = *button->skillRecord.get();
        SCOPED_TRACE(skill.f_name);
        tap(button->castButton);
        // Sounds from before this point are dropped, so that heard() below answers for the cast
        // alone.
        sounds.clear();
        // The target moves on by (50, 20) before each tap, so the first cast lands at (-190, -60)
        // from the centre and no two casts share a spot.
        tapAt(target = target + Vec2{50, 20});
        EXPECT_EQ(text(tag::skillPoints), std::to_string(points -= skill.f_first_mp));
        EXPECT_EQ(text(tag::cost, button), std::to_string(skill.stepPoint));
        EXPECT_GT(button->cost, skill.f_first_mp);
        EXPECT_EQ(text(tag::ownRoleSkill), skill.f_name);
        EXPECT_TRUE(heard(skill.f_id == skillId::thunder ? sound::thunder : sound::summon));
        EXPECT_FALSE(gameData().skillCanvasBtn);
    }

    hud()->killHero(general(FormationFriend), general(FormationEnemy));
    hud()->heroUseSkill(general(FormationEnemy), SqliteHelper::getInstance()->getSkillWithIndex(3), true);
    tap(buttons[1]->castButton);
    tap(buttons[0]->castButton);
    EXPECT_EQ(buttons[1]->castButton->parent()->scaleX(), 1);
    snapshot("fight");
    // The points left no longer cover a second cast of the first skill, so the tap brings a toast
    // and must not take anything from the pool.
    tapAt(target);
    EXPECT_THAT(toasts(), ElementsAre("技能点数不足~~~！"));
    EXPECT_EQ(gameData().fightMp, points);
}

TEST_F(Fighting, ANewPlayerHasOneSkillAndNeitherSpeedNorAutomaticCasting) {
    fightAt(1);
    ASSERT_EQ(all<SkillCanvasBtn>().size(), 1);
    EXPECT_EQ(current<SkillCanvasBtn>()->boundsInWorld().centre(), (Vec2{winSize().width - 85, 60}));
    EXPECT_FALSE(shown(tag::autoCast));
    hud()->setCurrentSelectSkill(skillId::thunder);
    EXPECT_FALSE(gameData().skillCanvasBtn);
    tap(tag::speed);
    EXPECT_THAT(toasts(), ElementsAre("加速功能2级开启"));
    EXPECT_EQ(timeScale(), 1);
}

class FightingInWindow : public Fighting, public testing::WithParamInterface<Size> {};

// However large the window, the battlefield opens at its own scale in the middle of it, with a new player's 马岱,
// 刘备 and 韩当 on their slots 5, 9 and 10.
TEST_P(FightingInWindow, OpensTheFieldAtItsOwnScaleInTheMiddle) {
    Director::getInstance()->setFrameSize(GetParam());
    reachPreview(atLevel(1));
    const Node* ground = current<FightScene>()->fightMap->tileMap;
    EXPECT_EQ(ground->scaleX(), 1);
    EXPECT_EQ(ground->scaleY(), 1);
    const Size window = winSize();
    const Size field = ground->size();
    // Half the difference goes to each side; a field wider than the window therefore starts at a
    // negative x: 1200 in 960 would give -120.
    EXPECT_EQ(ground->position(), (Vec2{(window.width - field.width) / 2, (window.height - field.height) / 2}));
    std::map<int, Vec2> places;
    for (const Formation* formation : Formation::ofSide(FormationFriend))
        places[formation->index] = formation->position();
    EXPECT_EQ(places, (std::map<int, Vec2>{{5, {830, 570}}, {9, {890, 430}}, {10, {650, 430}}}));
    start();
    screenshot(fmt::format("battle-opening-{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FightingInWindow, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}));

TEST_F(Fighting, SpeedCyclesByLevelAndOutlastsAPause) {
    fightAt(tripleSpeedLevel - 1);
    const auto speedsAfter = [&](int taps) {
        std::string seen;
        while (taps--) {
            tapAt(find(tag::speed)->worldPosition());
            seen += text(tag::speedText);
        }
        return seen;
    };
    EXPECT_EQ(speedsAfter(2), "x2x1");
    // The level changes in the middle of the battle; from x1, four taps then give x2, x3, x1 and
    // x2, which leaves the battle at x2 for the pause below.
    gameData().getRoleInfo()->set_level(tripleSpeedLevel);
    EXPECT_EQ(speedsAfter(4), "x2x3x1x2");

    tap(tag::pause);
    const int seconds = gameData().fightSeconds;
    wait(3);
    EXPECT_EQ(gameData().fightSeconds, seconds);
    tap(tag::resume);
    EXPECT_EQ(timeScale(), 2);

    tap(tag::pause);
    // A tap on the speed button during a pause does two things: it moves the speed on from 2 to 3
    // and closes the pause.
    tap(tag::speed);
    EXPECT_EQ(timeScale(), 3);
    EXPECT_FALSE(shown(tag::resume));

    previewAs(FightTypeStage);
    EXPECT_EQ(timeScale(), 1);
    start();
    EXPECT_EQ(timeScale(), 3);
}

TEST_F(Fighting, AutomaticCastingSpendsPointsOnlyWhileItIsOn) {
    fightAt(autoCastLevel);
    const int points = gameData().fightMp;
    waitUntil([] { return gameData().fightSeconds == 8; });
    EXPECT_EQ(gameData().fightMp, points);

    tap(tag::autoCast);
    EXPECT_TRUE(waitUntil([&] { return gameData().fightMp < points; }));
    EXPECT_EQ(text(tag::skillPoints), std::to_string(gameData().fightMp));

    previewAs(FightTypeStage);
    start();
    EXPECT_TRUE(find<CheckBox>(tag::autoCast)->isSelected());
}

TEST_F(Fighting, BarsStayWithinTheirRangeAndStarsGoOneAtATime) {
    fightAt(1);
    // With the timers stopped, the bars, clock and stars change through the direct calls below and
    // not through the scene's ticks.
    current<FightScene>()->stopTimers();
    // The percentage is cut to a whole number and kept within 0 to 100: 1 of 3 gives 33, 900 of
    // 300 gives 100, -5 gives 0. INT_MAX covers a product that would overflow int, and a total of
    // 0 must not lead to a division.
    for (const auto& [hp, total, percent] :
         {std::tuple(1, 3, 33), {INT_MAX, INT_MAX, 100}, {900, 300, 100}, {-5, 300, 0}, {5, 0, 0}}) {
        hud()->initFightHp(total, total);
        hud()->updateHpAndTime(hp, hp, 0);
        EXPECT_EQ(find<LoadingBar>(tag::ownHp)->percent(), percent) << hp << " of " << total;
        EXPECT_EQ(find<LoadingBar>(tag::enemyHp)->percent(), percent);
    }

    gameData().star1Time = gameData().star2Time = gameData().star3Time = 60;
    // The rows depend on their order. All limits are 60 seconds, and exactly 60 still keeps three
    // stars; after that each update removes at most one, so 61 leaves 2, 600 leaves 1 and 6000
    // leaves 0, where 6001 stays. Minutes may take three digits, 6000 seconds being "100:00".
    for (const auto& [seconds, clock, stars] :
         {std::tuple(60, "01:00", 3), {61, "01:01", 2}, {600, "10:00", 1}, {6000, "100:00", 0}, {6001, "100:01", 0}}) {
        hud()->updateHpAndTime(1, 1, gameData().fightSeconds = seconds);
        wait(0.6f);
        EXPECT_EQ(text(tag::clock), clock);
        EXPECT_EQ(litStars(), stars) << seconds;
    }
}

TEST_F(Fighting, OnlyStagesAndTowerFloorsKnockTheStarsOff) {
    reachPreview();
    for (const auto& [type, lit] : {std::pair(FightTypeStage, 0), {FightTypeTower, 0}, {FightTypeArena, 3}}) {
        previewAs(type);
        start();
        current<FightScene>()->stopTimers();
        gameData().star1Time = gameData().star2Time = gameData().star3Time = 60;
        // Three updates past the limit are enough to take all three stars one by one, so an arena
        // battle that still shows three has lost none.
        for (int call = 0; call < 3; ++call) {
            hud()->updateHpAndTime(1, 1, gameData().fightSeconds = 61);
            wait(0.6f);
        }
        EXPECT_EQ(litStars(), lit) << type;
    }
}

TEST_F(Fighting, FeedsKeepTheirNewestLinesForThreeSeconds) {
    fightAt(1);
    const Handle<Hero> own = general(FormationFriend), enemy = general(FormationEnemy);
    // The armies would make announcements of their own.
    current<FightMap>()->exit();
    // Four casts and four kills overfill both feeds: three cast lines stay and begin with skill 2,
    // and two kill lines stay.
    for (int id = 1; id <= 4; ++id) {
        hud()->heroUseSkill(own, SqliteHelper::getInstance()->getSkillWithIndex(id), false);
        hud()->killHero(enemy, own);
    }
    wait(0.6f);
    const auto casts = all<HeroUseSkillItem>();
    ASSERT_EQ(casts.size(), 3);
    EXPECT_THAT(texts(casts[0]), Contains(SqliteHelper::getInstance()->getSkillWithIndex(2)->f_name));
    EXPECT_NEAR(casts[0]->position().y, 0, 0.01);
    EXPECT_EQ(all<KillHeroItem>().size(), 2);
    EXPECT_EQ(text(tag::enemyKiller), enemy->pet.name());
    wait(3);
    EXPECT_THAT(all<BaseKillAlert>(), IsEmpty());

    // A fallen hero whose f_prompt is 0 gets no line, nor does a death without a killer.
    own->heroValue->f_prompt = 0;
    hud()->killHero(enemy, own);
    hud()->killHero(nullptr, enemy);
    EXPECT_THAT(all<BaseKillAlert>(), IsEmpty());
}

TEST_F(Fighting, LinesNeverOverlapHoweverFastTheyCome) {
    fightAt(1);
    const Handle<Hero> own = general(FormationFriend), enemy = general(FormationEnemy);
    const Handle<SkillValue> skill = SqliteHelper::getInstance()->getSkillWithIndex(skillId::thunder);
    current<FightMap>()->exit();
    const auto expectApart = [&] {
        std::vector<Rect> seen;
        for (const BaseKillAlert* line : all<BaseKillAlert>()) {
            const Rect one = line->boundsInWorld();
            for (const Rect& other : seen) EXPECT_FALSE(one.touches(other));
            seen.push_back(one);
        }
    };
    // The last pause lets the lines expire in quick succession too.
    for (const int pause : {0, 0, 1, 40, 5, 12, 25, 3, 8, 240}) {
        hud()->heroUseSkill(own, skill, false);
        hud()->heroUseSkill(nullptr, skill, false);
        hud()->killHero(enemy, own);
        // The pause counts frames, and 0 puts the next burst of three lines into the same frame.
        // The loop stops at a failure, so one overlap is not reported again for hundreds of
        // frames.
        for (int i = 0; i < pause && !HasFailure(); ++i) {
            expectApart();
            frame();
        }
    }
    EXPECT_THAT(all<BaseKillAlert>(), IsEmpty());
}

TEST_F(Fighting, TheClockRunsUnderTheHostsBoxesButThePayment) {
    fightAt(1);
    auto* sdk = CommonSdk::getInstance();
    VeltrandAndroidSdk::getInstance()->initSDKCallBack(
        R"({"platformId":"desktop","isShowCenteBtn":"1","isUpdateApk":"0","isSdkClose":"0","platformType":"0"})");
    const auto clockSeconds = [&] {
        int minutes = 0, seconds = 0;
        std::sscanf(text(tag::clock).c_str(), "%d:%d", &minutes, &seconds);
        return minutes * 60 + seconds;
    };
    // The number is how far the clock should move while the box stays up for five seconds; 0 marks
    // the box that halts the battle.
    const std::tuple<const char*, std::function<void()>, int> boxes[] = {
        {"退出游戏", [] { Director::getInstance()->backKeyPressed(); }, 5},
        {"用户中心", [&] { sdk->showCenterView(); }, 5},
        {"打开网址", [&] { sdk->openURL("https://example.invalid/"); }, 5},
        {"模拟支付", [&] { sdk->chongzhi(true, "gold60", "name", "6", "title", "about", "8"); }, 0}};
    for (const auto& [title, open, moved] : boxes) {
        SCOPED_TRACE(title);
        const int before = clockSeconds();
        open();
        settle();
        const auto frames = answerBoxAfter(5, false, title);
        EXPECT_NEAR(clockSeconds() - before, moved, 1);
        // A battle that goes on is shown in every frame under the box, and one that stands in hardly any.
        EXPECT_TRUE(moved ? frames > 5 * 50 : frames < 5) << frames << " frames";
        // A director still paused once the box has closed gets the payment's answer, here a
        // cancellation, since the clock must be running again for the check below.
        if (Director::getInstance()->isPaused()) {
            VeltrandAndroidSdk::getInstance()->payCallBack(R"({"state":"0","message":"支付已取消"})");
        }
        const int after = clockSeconds();
        wait(2);
        EXPECT_NEAR(clockSeconds() - after, 2, 1) << "and it goes on once the box has gone";
    }
}

}  // namespace
}  // namespace kestal::test
