/*
 * Drives skills through the battle code and checks whom they reach, when they fire, what they
 * change and how they end. Skills come from rows made up in the test or from the game's database,
 * and enter by putHitEffect, by hitBySkill, by a general's own trigger or by enemyRoleSkill for
 * summoning and thunder. Results are read from life, stats, buffers, effects and recorded sounds
 * after simulated time has passed. Chance is fixed through luck, which must be set before the
 * action that draws.
 */
#include "battle/field/FieldTest.h"
#include "battle/field/RoleSkillHit.h"
#include "battle/field/SkillBuffer.h"

namespace kestal::test {
namespace {

using Columns = std::map<std::string, int>;
using testing::ElementsAre;
using testing::IsEmpty;

// Makes skills from database columns and summons for the opponent, so that a test names just the
// columns it is about.
class SkillTest : public FieldTest {
protected:
    // Values of f_sequent_type, which decides how a buff ends: whileLocked goes with the
    // formation's lock, timed after f_sequent_parm milliseconds. One test uses them as ids as
    // well.
    static constexpr int lasting = 1, whileLocked = 3, timed = 4;
    static constexpr int slash = 3, attackUp = 41;

    // insert() leaves keys that are already there, so a column in `more` wins over the default
    // here. The level value counts ten-thousandths of the attack: 1050 of an attack of 100 is
    // 10.5, and a strike takes 10 life.
    static SkillValue* strike(SkillRange range, Columns more = {}) {
        more.insert({{"f_range_type", static_cast<int>(range)}, {"f_hurt_type", 1}, {"f_level1_value", 1050}});
        return skillOf(more);
    }
    /// Of a tenth, unless `more` says otherwise.
    static SkillValue* buff(int sequentType, Columns more) {
        // 1000 ten-thousandths turn an attack of 100 into 110. The f_id is the key under which the
        // unit keeps the buffer, hence buffers.at(6) in the tests that do not choose another.
        more.insert({{"f_id", 6}, {"f_sequent_type", sequentType}, {"f_change_num", 1}, {"f_level1_value", 1000}});
        return skillOf(more);
    }
    /// The opponent's, whose general comes to stand on `place`.
    Formation* summon(int skill, Vec2 place) {
        // The cast takes the point aimed at, and the general comes to stand 160 to the left of it,
        // so the difference is added beforehand.
        constexpr Vec2 fromGeneralToAim{160, 0};
        gameData().enemyMp = 100;
        gameData().enemySkillLevels[skill] = 1;
        map->enemyRoleSkill(place + fromGeneralToAim, SqliteHelper::getInstance()->getSkillWithIndex(skill));
        // The newest formation is the last of its side, which makes this right even when the
        // opponent already has others.
        return Formation::ofSide(FormationEnemy).back();
    }
};

TEST_F(SkillTest, EachRangeTypeReachesItsUnits) {
    using enum SkillRange;
    // The formations A to C are the caster's and X to Z the opponent's; A0 casts, and his target is Y1.
    const struct {
        // The draws agree with an index that runs from the last formation to the first and skips
        // the caster's own: of C and B, 0.49 gives C and 0.99 gives B; of Z, Y and X, 0 gives Z
        // and 0.5 gives Y.
        SkillRange range;
        double fraction;
        const char* shownAt;
        const char* reached;
    } cases[] = {
        {aroundCaster, 0, "A0", "X0"},
        {aroundTarget, 0, "Y1", "Y0Y1"},
        {caster, 0, "A0", "A0"},
        {target, 0, "Y1", "Y1"},
        {ownFormation, 0, "A0", "A0A1"},
        {targetFormation, 0, "Y0", "Y0Y1"},
        {anyOwnFormation, 0.49, "C0", "C0C1"},
        {anyOpposingFormation, 0.5, "Y0", "Y0Y1"},
        {anyOwnLeader, 0.99, "B0", "B0"},
        {anyOpposingLeader, 0, "Z0", "Z0"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.range));
        clearField();
        std::map<std::string, Soldier*> units;
        // Letters 0 to 2 become friends and 3 to 5 enemies, each three on slots 1 to 3. The digit
        // is the unit's slot in its formation, 0 being the general.
        for (int n = 0; const char name : std::string_view("ABCXYZ")) {
            for (Soldier* unit : field(n < 3 ? FormationFriend : FormationEnemy, 1 + n % 3, troop::swords, 1)->members)
                units[name + std::to_string(unit->slotIndex)] = unit;
            ++n;
        }
        auto* general = static_cast<Hero*>(units["A0"]);
        general->target = units["Y1"];
        // X0 stands exactly on the radius of 100 and X1 one unit outside, which shows that the
        // edge belongs to the range.
        units["X0"]->setPosition(general->position() + Vec2{0, 100});
        units["X1"]->setPosition(general->position() + Vec2{0, 101});
        luck->nextFraction = one.fraction;

        auto* skill = strike(one.range, {{"f_range_radius", 100}, {"f_hit_effect", slash}});
        EXPECT_EQ(FightMap::putHitEffect(skill, general)->position(), units[one.shownAt]->position());
        wait(0.45f);
        // The harm falls between 0.45 and 0.55 seconds after the effect appears, and by then the
        // effect itself is gone.
        EXPECT_TRUE(all<NumberLabel>().empty());
        wait(0.1f);
        std::string reached;
        for (const auto& [name, unit] : units) {
            // The map is sorted by name, so the string comes out in a fixed order. A question mark
            // betrays a unit that lost something other than 10.
            if (unit->hp != life) reached += name + (unit->hp == life - 10 ? "" : "?");
        }
        EXPECT_EQ(reached, one.reached);
        EXPECT_FALSE(current<RoleSkillHit>());
    }
}

TEST_F(SkillTest, AHitWithNobodyToReachAffectsNothing) {
    auto* own = field(FormationFriend, 1);
    // These are the range types that need a target or an opponent, and the field has neither.
    for (const auto range : {SkillRange::aroundTarget, SkillRange::target, SkillRange::targetFormation,
                             SkillRange::anyOpposingFormation, SkillRange::anyOpposingLeader}) {
        FightMap::putHitEffect(strike(range, {{"f_hit_effect", slash}}), own->general);
    }
    EXPECT_FALSE(current<RoleSkillHit>());
    wait(1);
    // A hit without a victim must not fall back on the caster.
    EXPECT_EQ(own->general->hp, life);

    kill(own->general);
    // Even a range that would include the caster gives no effect once he is dead.
    EXPECT_FALSE(FightMap::putHitEffect(strike(SkillRange::ownFormation), own->general));
}

// A skill without a hit or a lasting effect still lands or lasts, as a hidden stand-in; no placement shows it.
TEST_F(SkillTest, AnEffectThatASkillLacksIsAHiddenStandIn) {
    Hero* unit = field(FormationFriend, 1)->general;
    SkillValue* striking = strike(SkillRange::caster);
    const Handle<RoleSkillHit> hit = FightMap::putHitEffect(striking, unit);
    // The hidden hit is brought to its end by hand; the 10 life checked below are lost through
    // this call.
    hit->finishIfUnseen();
    unit->hitBySkill(buff(lasting, {{"f_change_type", 2}}), unit);
    const Handle<SkillBuffer> buffer{unit->buffers.at(6).get()};
    const struct {
        const SkillEffectBase* effect;
        const char* frame;
    } cases[] = {{hit, "attack_common_hit_0001.png"}, {buffer, "caidao_daiji_0001.png"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.frame);
        ASSERT_TRUE(one.effect);
        EXPECT_EQ(one.effect->frame(), pictures::find(one.frame));
        EXPECT_FALSE(one.effect->isVisible());
    }
    EXPECT_EQ(unit->hp, life - 10);
    EXPECT_EQ(unit->atk, 110);
    EXPECT_FALSE(SkillEffectBase::create(striking, SkillEffectType::pre));
}

TEST_F(SkillTest, EachTriggerFiresOnItsOwnOccasionOnly) {
    using enum SkillTriggerType;
    // Each trigger type is paired with the call that brings its occasion about. The blow does no
    // harm of its own, so any life lost is the skill's.
    const std::map<SkillTriggerType, std::function<void(Hero*)>> occasions{
        {attack, [](Hero* general) { general->playAnimationWidthType(ActionAttack); }},
        {move, [](Hero* general) { general->startMoveTo({}); }},
        {formationLocks, [](Hero* general) { general->lockFormation(); }},
        {hitTaken, [](Hero* general) { general->hurt(nullptr, 0, false, false); }},
    };
    // Running every trigger against every occasion gives sixteen cases, of which the four on the
    // diagonal may fire.
    for (const auto& [trigger, unused] : occasions) {
        for (const auto& [occasion, bringAbout] : occasions) {
            SCOPED_TRACE(fmt::format("trigger {}, occasion {}", int(trigger), int(occasion)));
            clearField();
            Hero* general = field(FormationFriend, 1)->general;
            general->skill = strike(SkillRange::caster, {{"f_trigger_type", int(trigger)}, {"f_pre_effect", 2}});
            general->skillProbability = 1;
            bringAbout(general);
            frame();
            EXPECT_EQ(all<SkillEffectBase>().size(), trigger == occasion);
            // On an attack the skill lands after one attack interval, otherwise after 0.3 seconds.
            // The two waits look 0.05 seconds before and after that moment.
            wait((trigger == attack ? general->attackInterval : 0.3f) - 0.05f);
            EXPECT_EQ(general->hp, life);
            wait(0.1f);
            EXPECT_EQ(life - general->hp, trigger == occasion ? 10 : 0);
        }
    }
}

TEST_F(SkillTest, AnAttackSkillNeedsAChanceAboveTheDrawAndARiposteAMeleeGeneral) {
    const struct {
        int id;
        int probability;
        bool fires;
        bool heard;
    } cases[] = {{1, 2501, true, true}, {1, 2500, false, false}, {skillId::silentStrike, 2501, true, false}};
    // The draw of 0.25 stands for 2500 in ten thousand. A chance of 2500 is not enough and 2501
    // is, so the comparison is strict.
    luck->nextFraction = 0.25;
    for (const auto& one : cases) {
        clearField();
        Hero* general = field(FormationFriend, 1)->general;
        general->skill = strike(SkillRange::caster, {{"f_id", one.id}, {"f_trigger_type", 1}, {"f_prompt", 1}});
        general->skillProbability = one.probability;
        general->playAnimationWidthType(ActionAttack);
        wait(1.2f);
        EXPECT_EQ(general->hp < life, one.fires) << one.probability;
        EXPECT_EQ(std::ranges::count(sounds, sound::skill) > 0, one.heard) << one.id;
    }

    Hero *archer = field(FormationFriend, 2, troop::archers)->general, *swordsman = field(FormationFriend, 3)->general;
    // Trigger type 5 is the riposte. Both generals take the same four blows; the swordsman answers
    // once, which costs him 10 by his own skill, and the archer does not.
    archer->skill = swordsman->skill = strike(SkillRange::caster, {{"f_trigger_type", 5}});
    for (int blow = 0; blow < 4; ++blow, wait(0.1f)) {
        for (Hero* general : {archer, swordsman}) general->hurt(nullptr, 0, true, false);
    }
    EXPECT_EQ(archer->hp, life);
    EXPECT_EQ(swordsman->hp, life - 10);
}

TEST_F(SkillTest, BuffsChangeStatsAndAreUndoneByTheStatsAsTheyAreThen) {
    using Stats = std::array<int, 5>;  // attack, defence, most life, milliseconds an attack, skill probability
    constexpr Stats plain{100, 20, 1000, 1000, 2000};
    // A buff is taken back as a share of the value it finds, not of the one it started from: 100
    // rises to 110, and a tenth of 110 off leaves 99. A defence of 22 less 2.2 is 19.8, cut to 19.
    // With f_change_num 0 the value is added outright, 2000 + 1000, and comes off without a
    // remainder.
    const struct {
        Columns columns;
        Stats during;
        Stats after;
    } cases[] = {
        {{{"f_change_type", 2}}, {110, 20, 1000, 1000, 2000}, {99, 20, 1000, 1000, 2000}},
        {{{"f_change_type", 2}, {"f_effec_type", 1}}, {90, 20, 1000, 1000, 2000}, {99, 20, 1000, 1000, 2000}},
        {{{"f_change_type", 3}, {"f_change_type2", 4}}, {100, 22, 1100, 1000, 2000}, {100, 19, 990, 1000, 2000}},
        {{{"f_change_type", 8}}, {100, 20, 1000, 900, 2000}, {100, 20, 1000, 990, 2000}},
        {{{"f_change_type", 8}, {"f_effec_type", 1}}, plain, plain},
        {{{"f_change_type", 11}, {"f_change_num", 0}}, {100, 20, 1000, 1000, 3000}, plain},
        {{{"f_change_type", 7}}, plain, plain},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::PrintToString(one.columns));
        Hero* unit = field(FormationFriend, 1)->general;
        unit->attackInterval = 1;
        unit->skillProbability = 2000;
        const auto stats = [unit] {
            return Stats{unit->atk, unit->def, unit->maxHp, int(std::lround(unit->attackInterval * 1000)),
                         unit->skillProbability};
        };
        unit->hitBySkill(buff(lasting, one.columns), unit);
        EXPECT_EQ(stats(), one.during);
        // A higher limit does not heal, so the life stays as it was.
        EXPECT_EQ(unit->hp, life);
        unit->buffers.at(6)->removeBuffer();
        EXPECT_EQ(stats(), one.after);
    }
}

TEST_F(SkillTest, BuffsEndByTheirKindOrByReplacementOrDeath) {
    auto *own = field(FormationFriend, 1), *opponent = field(FormationEnemy, 4);
    Hero* unit = own->general;
    // The lock has to exist before the whileLocked buff is given, since that buff lives by it.
    own->lockTargetFormation(opponent, false);
    for (const int type : {lasting, whileLocked, timed}) {
        unit->hitBySkill(buff(type, {{"f_id", type}, {"f_sequent_parm", 2000}, {"f_sub_effect", attackUp}}), unit);
    }
    // This one is of the lasting type too, but with the slash as its effect it is gone within 1.9
    // seconds.
    unit->hitBySkill(buff(lasting, {{"f_id", 9}, {"f_sub_effect", slash}}), unit);
    // Each call also checks that the unit's map and the effects drawn on it agree in number, so no
    // buffer leaves its picture behind.
    const auto active = [&] {
        std::vector<int> ids;
        for (const auto& [id, buffer] : unit->buffers) ids.push_back(id);
        EXPECT_EQ(all<SkillBuffer>(unit).size(), ids.size());
        return ids;
    };
    EXPECT_THAT(active(), ElementsAre(lasting, whileLocked, timed, 9));
    EXPECT_EQ(unit->buffers.at(lasting)->worldPosition(), unit->worldPosition());
    wait(1.9f);
    EXPECT_THAT(active(), ElementsAre(lasting, whileLocked, timed));
    wait(0.2f);
    EXPECT_THAT(active(), ElementsAre(lasting, whileLocked));
    own->unLockTargetFormation(false);
    EXPECT_THAT(active(), ElementsAre(lasting));

    // A second buff with the same id first undoes the old one and then applies itself: 110 goes
    // back to 99, and a tenth more is 108.9, cut to 108. Without the replacement there would be
    // two buffers.
    for (const int expected : {110, 108}) {
        unit->hitBySkill(buff(lasting, {{"f_id", lasting}, {"f_change_type", 2}, {"f_sub_effect", attackUp}}), unit);
        EXPECT_EQ(unit->atk, expected);
        EXPECT_THAT(active(), ElementsAre(lasting));
    }
    kill(unit);
    EXPECT_THAT(active(), ElementsAre());
}

TEST_F(SkillTest, HasteQuickensOnlyTheUnitThatHasIt) {
    const auto* own = field(FormationFriend, 1, troop::swords, 2);
    const auto* opponent = field(FormationEnemy, 1, troop::swords, 2);
    for (const int slot : {1, 2}) {
        // Targets and attacks are set by hand, so both pairs begin at the same moment and need not
        // walk.
        own->members[slot]->target = opponent->members[slot].get();
        own->members[slot]->playAnimationWidthType(ActionAttack);
    }
    own->members[1]->hitBySkill(buff(lasting, {{"f_change_type", 8}, {"f_level1_value", 5000}}), own->general);
    wait(4.5f);
    // 5000 halves the interval, which makes eight blows against four in the same time. A blow is
    // worth 80, the attack of 100 less the defence of 20.
    EXPECT_EQ(life - opponent->members[1]->hp, 8 * 80);
    EXPECT_EQ(life - opponent->members[2]->hp, 4 * 80);
}

TEST_F(SkillTest, PoisonOutlivesItsCasterAndStopsWhenHeIsGone) {
    Hero *caster = field(FormationEnemy, 1)->general, *victim = field(FormationFriend, 1)->general;
    victim->hitBySkill(buff(lasting, {{"f_hurt_type", 1}, {"f_level1_value", 1050}}), caster);
    // A hit is still under way when the caster dies. It must do the victim no harm, so the life
    // lost below is the poison's alone.
    FightMap::putHitEffect(strike(SkillRange::aroundCaster, {{"f_hit_effect", attackUp}}), caster);
    kill(caster);
    wait(2.1f);
    EXPECT_EQ(victim->hp, 978);  // 10.5 twice, with the life rounded down each time

    // The weak handle shows that neither the poison nor the unfinished hit keeps the caster alive
    // once the game data lets go of him.
    const Weak<Hero> gone = caster;
    gameData().releaseCharactors();
    // Two more seconds would have cost two more doses if the poison had gone on.
    wait(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(victim->hp, 978);
}

TEST_F(SkillTest, ThunderStrikesTheOpponentsInItsRadiusAndCostsMoreEachTime) {
    const auto *near = field(FormationFriend, 1), *far = field(FormationFriend, 2), *ally = field(FormationEnemy, 1);
    const Vec2 place = near->general->position() + Vec2{150, 0};
    ally->general->setPosition(place);
    gameData().enemySkillLevels[skillId::thunder] = 1;
    // The first two casts cost 15 and 24. The 37 that remain do not pay for the third, so there
    // are two sounds, and the points stay at 37.
    gameData().enemyMp = 15 + 24 + 37;
    const Handle<SkillValue> thunder = SqliteHelper::getInstance()->getSkillWithIndex(skillId::thunder);
    for (int cast = 0; cast < 3; ++cast) map->enemyRoleSkill(place, thunder);
    wait(0.7f);
    EXPECT_EQ(gameData().enemyMp, 37);
    EXPECT_THAT(sounds, ElementsAre(sound::thunder, sound::thunder));
    // Two strikes of 300 hit the formation 150 away. The one farther off is spared, and so is the
    // caster's ally on the very spot.
    EXPECT_EQ(std::tuple(near->general->hp, far->general->hp, ally->general->hp), std::tuple(life - 600, life, life));
}

TEST_F(SkillTest, ASkillThatNeitherSummonsNorIsThunderCastsNothing) {
    // There are points enough, so a lack of them cannot be why nothing happens.
    gameData().enemyMp = 100;
    for (const int skill : {1, skillId::silentStrike, skillId::boulder})
        map->enemyRoleSkill({1500, 500}, SqliteHelper::getInstance()->getSkillWithIndex(skill));
    EXPECT_THAT(Formation::ofSide(FormationEnemy), IsEmpty());
    EXPECT_FALSE(current<SkyThunder>());
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(SkillTest, MilitiaStandWhereTheyAreSummonedAndSeekTheEnemyAnywhere) {
    auto* opponent = field(FormationFriend, 4);
    const auto* militia = summon(skillId::militia, {2000, 300});
    EXPECT_EQ(militia->general->position(), (Vec2{2000, 300}));
    // The smoke rises on the point aimed at, not on the general.
    std::vector<Vec2> smoke;
    for (const SkillEffectBase* effect : all<SkillEffectBase>()) {
        // The exact type leaves out hits and buffers, which derive from it, and the parent check
        // leaves out effects that hang on a unit.
        if (typeid(*effect) == typeid(SkillEffectBase) && !dynamic_cast<Person*>(effect->parent()))
            smoke.push_back(effect->position());
    }
    auto* summoning = SqliteHelper::getInstance()->getSkillWithIndex(skillId::militia);
    // A second effect is made just to read the offset its picture has by itself, so the test does
    // not repeat that number.
    const Vec2 offset = SkillEffectBase::create(summoning, SkillEffectType::hit)->position();
    EXPECT_THAT(smoke, ElementsAre(Vec2{2160, 300} + offset));
    ASSERT_EQ(militia->members.size(), 9u);
    EXPECT_EQ(std::pair(militia->general->hp, militia->general->atk), std::pair(840, 66));
    // His soldiers have neither life nor attack of their own, and fall to their first blow.
    EXPECT_EQ(std::pair(militia->members[1]->hp, militia->members[1]->atk), std::pair(0, 0));
    wait(0.1f);
    EXPECT_EQ(militia->targetFormation.get(), opponent);
}

TEST_F(SkillTest, TheArrowTowerPrefersGeneralsInReachAndStaysPut) {
    // Behind the opponent's tower, which keeps facing the way it was built.
    const auto* opponent = field(FormationFriend, 1, troop::swords, 2);
    const Vec2 place{1500, 500};
    // The general is the farthest, at 420, with two soldiers nearer, so choosing him shows that
    // rank goes before distance.
    for (int n = 0; const float distance : {420, 200, 100})
        opponent->members[n++]->setPosition(place + Vec2{distance, 0});
    Hero* tower = summon(skillId::arrowTower, place)->general;
    wait(0.6f);
    EXPECT_EQ(tower->target.get(), opponent->general.get());
    EXPECT_EQ(tower->currentAction, ActionAttack);
    // One unit more puts him out of reach, and the tower turns to the nearest soldier, the one at
    // 100.
    opponent->general->setPosition(place + Vec2{421, 0});
    wait(0.25f);
    EXPECT_EQ(tower->target.get(), opponent->members[2].get());
    EXPECT_EQ(tower->getFace(), PersonFace::left);

    // Having no speed, it stays put when it is told to march.
    map->start();
    tower->readyMove();
    wait(0.1f);
    EXPECT_EQ(tower->position(), place);
}

// Their own skills, which would wear them down, are at level 0 and so worth nothing.
TEST_F(SkillTest, TheArrowTowerAndTheDecoyStandUntilTheyAreKilled) {
    for (const int skill : {skillId::arrowTower, skillId::decoy}) {
        SCOPED_TRACE(skill);
        clearField();
        Hero* general = summon(skill, {1500, 500})->general;
        // Hides the fixture's constant of the same name, because a summoned general has a life of
        // his own.
        const int life = general->hp;
        EXPECT_GT(life, 0);
        wait(30);
        EXPECT_FALSE(general->dead);
        EXPECT_EQ(general->hp, life);
    }
}

TEST_F(SkillTest, TheDecoyDrawsUpToFourFormationsInReach) {
    const Vec2 place{1500, 500};
    std::vector<Formation*> opponents;
    // Five stand in reach, 320 included, but four are drawn. The first one placed is left out, and
    // 321 is too far.
    for (const float distance : {100, 100, 100, 100, 320, 321}) {
        opponents.push_back(field(FormationFriend, 1));
        opponents.back()->general->setPosition(place - Vec2{distance, 0});
    }
    const auto* decoy = summon(skillId::decoy, place);
    wait(2.05f);
    std::vector<bool> drawn;
    for (const auto* opponent : opponents) drawn.push_back(opponent->general->target == decoy->general.get());
    EXPECT_THAT(drawn, ElementsAre(false, true, true, true, true, false));
    EXPECT_THAT(sounds, testing::Contains(sound::taunt));
}

TEST_F(SkillTest, TheBoulderIsAsStrongAsTheRoleSkill) {
    Hero* victim = field(FormationFriend, 1)->general;
    Hero* catapult = summon(skillId::catapult, {1500, 500})->general;
    catapult->atk = 1000;
    // The level is raised after the summoning, because summon() sets it to 1.
    gameData().enemySkillLevels[skillId::catapult] = 2;
    victim->hitBySkill(catapult->skill, catapult);
    EXPECT_EQ(life - victim->hp, 320);
}

}  // namespace
}  // namespace kestal::test
