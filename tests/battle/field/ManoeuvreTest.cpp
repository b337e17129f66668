/*
 * Builds small battlefields through the shared fixture and checks where formations stand, whom
 * they march on, lock and fight, when their attack sound stops, and how the map view pans and
 * zooms. A battle test places formations with field(), starts a formation, its search or the whole
 * map, lets simulated time pass, then reads positions, targets and actions. Both suites are
 * aliases of one fixture, so the map tests also run on a real battle map.
 */
#include "battle/field/AutoAim.h"
#include "battle/field/FieldTest.h"
#include "battle/field/ScrollAndZoomLayer.h"

namespace kestal::test {
namespace {

using ManoeuvreTest = FieldTest;
using MapViewTest = FieldTest;

TEST_F(ManoeuvreTest, UnitsStandOnTheGridFacingTheEnemy) {
    const struct {
        FormationType side;
        int slot;
        int member;
        Vec2 place;
    } cases[] = {
        {FormationFriend, 1, 0, {970, 755}}, {FormationFriend, 4, 1, {185, 795}},  {FormationFriend, 5, 7, {935, 635}},
        {FormationEnemy, 1, 0, {1290, 755}}, {FormationEnemy, 20, 5, {2295, 155}},
    };
    for (const auto& one : cases) {
        const Person* unit = field(one.side, one.slot, troop::swords, 7)->members[one.member];
        EXPECT_EQ(unit->position(), one.place) << one.slot;
        // An enemy is mirrored by a negative x scale, and his life bar must undo that, or it would
        // run backwards on screen.
        EXPECT_EQ(unit->scaleX() < 0, one.side == FormationEnemy);
        EXPECT_GT(unit->hpBar->toWorld().xAxis.x, 0);
    }
    // The stage type has to be set before field() builds the formation: the same call then gives
    // one unit standing for a total of 1260.
    gameData().stageType = 3;
    const auto* lone = field(FormationFriend, 2, troop::swords, 7);
    EXPECT_EQ(lone->members.size(), 1u);
    EXPECT_EQ(lone->total, 1260);
}

TEST_F(ManoeuvreTest, AFormationMarchesOnItsRowOrElseOnTheFirstOpponent) {
    // Slot 7 marches on 6 although 7 is occupied too, and slot 12 falls back on 2, the lowest
    // occupied slot.
    for (const auto& [slot, opposingSlot] : {std::pair{3, 2}, {4, 6}, {7, 6}, {8, 9}, {12, 2}}) {
        clearField();
        std::map<int, Formation*> opponents;
        for (const int each : {2, 6, 7, 9}) opponents[each] = field(FormationEnemy, each);
        auto* own = field(FormationFriend, slot);
        const Vec2 from = own->position(), way = opponents[opposingSlot]->position() - from;
        own->start();
        wait(1);
        // One second of marching covers 90 units along the straight line to the opponent, so the
        // expected place is the unit vector times 90.
        EXPECT_LT(own->position().distanceTo(from + way * (90 / way.length())), 0.1f) << slot;
    }
}

TEST_F(ManoeuvreTest, TheSearchTakesTheNearestInRangeThatFewerThanFourHaveLocked) {
    const Vec2 here{1000, 500};
    const auto at = [&](FormationType side, int slot, float distance) {
        auto* formation = field(side, slot);
        formation->general->setPosition(here + Vec2{distance, 0});
        return formation;
    };
    // 260 is still in range and 261 is not. The two at 260 are equally far, and slot 9 is created
    // before slot 8, so the tie must go to the lower slot and not to the older formation.
    auto *tooFar = at(FormationEnemy, 1, 261), *higher = at(FormationEnemy, 9, 260),
         *lower = at(FormationEnemy, 8, -260);
    auto* nearest = at(FormationEnemy, 12, 0);
    std::vector<Formation*> own, locked;
    // The searches start in slot order: the first four fill the nearest, the next four the lower
    // slot, then the higher, and the thirteenth finds nobody free in range.
    for (int slot = 1; slot <= 13; ++slot) own.emplace_back(at(FormationFriend, slot, 0))->startSearchTarget();
    wait(0.05f);
    for (const int n : {0, 3, 4, 7, 8, 11, 12}) locked.push_back(own[n]->targetFormation);
    EXPECT_THAT(locked, testing::ElementsAre(nearest, nearest, lower, lower, higher, higher, nullptr));

    // Those whose target has fallen search without a limit.
    kill(nearest->general);
    wait(0.05f);
    // The two formations at 260 already have four pursuers each, which leaves the one at 261.
    EXPECT_EQ(own[0]->targetFormation.get(), tooFar);
    EXPECT_EQ(Formation::ofSide(FormationEnemy).size(), 3u);
}

TEST_F(ManoeuvreTest, UnitsPairOffBySlotReachEachOtherAndTheLastSoldierLeads) {
    auto *own = field(FormationFriend, 1, troop::riders, 4), *opponent = field(FormationEnemy, 1, troop::spears, 2);
    luck->nextFraction = 0.999;
    map->start();
    waitUntil([&] { return own->general->currentAction == ActionCharge; });
    waitUntil([&] { return std::ranges::count(own->members, ActionAttack, &Person::currentAction) == 5; });
    std::vector<int> targets;
    for (const Person* unit : own->members) {
        targets.push_back(unit->target->slotIndex);
        EXPECT_TRUE(areWithin(unit->position(), unit->target->position(), unit->attackRange));
        EXPECT_EQ(unit->getFace() == PersonFace::right, unit->target->position().x > unit->position().x);
    }
    // Five riders meet three spearmen. Slots 0 to 2 take their own number; 3 and 4 have no
    // counterpart and both end on 1.
    EXPECT_THAT(targets, testing::ElementsAre(0, 1, 2, 1, 1));

    kill(opponent->general);
    EXPECT_FALSE(opponent->hero);
    EXPECT_EQ(opponent->currentPosition(), opponent->members.back()->position());
}

TEST_F(ManoeuvreTest, TheAttackSoundEndsWithTheTargetAndWithTheBattle) {
    auto* archers = field(FormationFriend, 1, troop::archers, 3);
    // Called twice, because the sound has to stop in two ways: by the target's death and by
    // clearing the field.
    const auto shootAtNewOpponent = [&] {
        auto* opponent = field(FormationEnemy, 1);
        map->start();
        waitUntil([] { return audio::playingEffectCount() == 1; });
        return opponent;
    };
    kill(shootAtNewOpponent()->general);
    wait(2);
    EXPECT_EQ(audio::playingEffectCount(), 0);
    // The general counts as well, so three archers make four idle units.
    EXPECT_EQ(std::ranges::count(archers->members, ActionIdle, &Person::currentAction), 4);

    shootAtNewOpponent();
    clearField();
    EXPECT_EQ(audio::playingEffectCount(), 0);
}

TEST_F(ManoeuvreTest, AutomaticCastingAimsByTheSkillsRule) {
    using namespace skillId;
    constexpr float width = 1000;
    const struct {
        FormationType caster;
        int skill;
        Vec2 place;
    } cases[] = {
        {FormationFriend, militia, {620, 170}},   {FormationFriend, arrowTower, {620, 270}},
        {FormationFriend, thunder, {700, 200}},   {FormationFriend, catapult, {370, 370}},
        {FormationFriend, decoy, {420, 370}},     {FormationEnemy, militia, {620, 170}},
        {FormationEnemy, arrowTower, {620, 270}}, {FormationEnemy, catapult, {970, 470}},
        {FormationEnemy, decoy, {420, 370}},
    };
    for (const auto& one : cases) {
        clearField();
        // With no opponent on the field there is nothing to aim at, and the result must be empty.
        EXPECT_FALSE(autoAim(one.skill, one.caster, width));
        const auto add = [&](Vec2 place, int soldiers, int total) {
            auto* formation = field(opposite(one.caster), 1, troop::swords, soldiers);
            formation->general->setPosition(place);
            formation->total = total;
        };
        add({500, 100}, 1, 900);
        add({700, 200}, 1, 800);
        add({50, 300}, 3, 800);
        // This general stands beyond the width of 1000. The enemy's catapult still goes by him:
        // (1050, 400) shifted by -80 and 70 is (970, 470).
        if (one.skill == catapult) add({1050, 400}, 0, 0);
        EXPECT_EQ(autoAim(one.skill, one.caster, width), one.place) << one.caster << " casts " << one.skill;
    }
}

TEST_F(MapViewTest, AFingerPansWithinTheMapAndOnlyATapIsAClick) {
    std::vector<Vec2> clicks;
    current<ScrollAndZoomLayer>()->setClickHandler([&](Vec2 place) { clicks.push_back(place); });
    const Vec2 middle = winSize().centre(), start = map->tileMap->position();
    tapAt(middle);
    drag(middle, middle + Vec2{200, -100});
    EXPECT_THAT(clicks, testing::ElementsAre(map->tileMap->size().centre()));
    EXPECT_LT(map->tileMap->position().distanceTo(start + Vec2{200, -100}), 0.1f);

    for (int n = 0; n < 4; ++n) drag(middle, middle + Vec2{400, -300});
    // The drags ask for far more than the map has, so it stops with its left and top edges on the
    // window's.
    EXPECT_EQ(map->tileMap->position(), (Vec2{0, winSize().height - map->tileMap->size().height}));
}

TEST_F(MapViewTest, APinchAndTheWheelZoomWithinTheLimits) {
    auto* director = Director::getInstance();
    const Node* ground = map->tileMap;
    current<ScrollAndZoomLayer>()->setClickHandler([](Vec2) { ADD_FAILURE() << "a pinch is no click"; });
    director->touchBegan(0, {300, 300});
    director->touchBegan(1, {490, 300});
    // The first move sets the base: the fingers are then 200 apart, and 240 / 200 gives 1.2.
    // Measured from the touch at 190 it would be about 1.26.
    for (const float x : {500, 540}) director->touchMoved(1, {x, 300});
    EXPECT_NEAR(ground->scaleX(), 1.2f, 1e-3);
    director->touchMoved(1, {900, 300});
    // A spread of 600 would mean a scale of 3. Such a step is dropped whole, not cut to the 1.5
    // that the wheel reaches below.
    EXPECT_NEAR(ground->scaleX(), 1.2f, 1e-3);
    director->touchEnded(1, {900, 300});
    director->touchEnded(0, {300, 300});

    const Vec2 pointer{400, 250}, under = ground->fromWorld(pointer);
    director->wheelTurned(pointer, 20);
    EXPECT_EQ(ground->scaleX(), 1.5f);
    EXPECT_LT(ground->fromWorld(pointer).distanceTo(under), 0.1f);
    director->wheelTurned(pointer, -50);
    // The smallest scale is the one at which the map is exactly as high as the window.
    EXPECT_NEAR(ground->boundsInWorld().bottom(), 0, 0.1);
    EXPECT_NEAR(ground->boundsInWorld().top(), winSize().height, 0.1);
}

}  // namespace
}  // namespace kestal::test
