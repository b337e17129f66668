/*
 * Raises a general with his soldiers and steers them as one body through the battle. A formation
 * marches and searches at the same time; once it finds an opponent it locks it, stops searching,
 * and watches each frame until that opponent is gone, then searches again. Locks are recorded at
 * both ends, in targetFormation and in the target's lockers, so they must be made and undone
 * through the lock and unlock methods. When the last member falls, the formation releases its
 * attackers and leaves its side's list, which is what the scene reads to decide the battle.
 */
#include "battle/field/Formation.h"

#include <ranges>

#include "battle/field/BattleTables.h"
#include "battle/field/Depth.h"
#include "core/data/ContentIds.h"
#include "core/ui/Sounds.h"

namespace kestal {
namespace {

constexpr int generalsOnlyStage = 3;
constexpr int mostSoldiers = 40;  ///< twice the largest troop: a bound on what a record can ask for
constexpr std::size_t mostLockers = 4;
constexpr int anywhere = 999999999;
constexpr float searchInterval = 1.f / 30;

// The order of battle of a formation that faces right: the general in front of files of soldiers.
constexpr float frontage = 240;
// These places are for the side that faces right; getRolePositionWithIndex mirrors them within the
// frontage for the enemy. A file of five runs down from y 85 to y 5, and the next file starts 35
// further back.
constexpr Vec2 generalPlace{200, 45};
constexpr Vec2 firstSoldierPlace{135, 85};
constexpr Vec2 alongFile{5, -20};
constexpr Vec2 toNextFile{-35, 0};
constexpr int soldiersInAFile = 5;

// Null means that this kind of troop attacks without a formation sound.
const char* attackSoundOf(int kind) {
    if (kind == troop::archers || kind == troop::crossbows) return sound::arrows;
    return kind == troop::strategists ? sound::magic : nullptr;
}

}  // namespace

// Gives the optional itself, so that callers can create or drop the list as well as read it.
std::optional<Formation::List>& Formation::listOf(FormationType side) {
    return side == FormationFriend ? friendFormations : enemyFormations;
}

const Formation::List& Formation::ofSide(FormationType side) {
    static const List none;
    return listOf(side) ? *listOf(side) : none;
}

void Formation::releaseLists() {
    friendFormations.reset();
    enemyFormations.reset();
}

// The result is a separate list, so striking the units in it may shrink the formations without
// disturbing the caller's loop.
std::vector<Person*> Formation::unitsNear(FormationType side, Vec2 place, int distance) {
    std::vector<Person*> units;
    for (const Formation* formation : ofSide(side) | std::views::reverse) {
        for (Person* unit : formation->members | std::views::reverse) {
            if (areWithin(place, unit->position(), distance)) units.push_back(unit);
        }
    }
    return units;
}

Formation* Formation::create(int index, const MsgBeanPet& record, FormationType side) {
    auto* formation = make<Formation>(index, record, side);
    // Its last general's poison may still kill, and the kill is then announced for his side.
    if (formation) gameData().addCharactor(formation);
    return formation;
}

// The side has to be set before anyone is enlisted, as it decides facing and place. The general
// goes in first, and total must hold his share before enlistSoldiers adds to it.
bool Formation::init(int slotOrSkill, const MsgBeanPet& record, FormationType ownSide) {
    index = slotOrSkill;
    side = ownSide;
    general = Hero::create(record);
    if (!general) return false;
    hero = general.get();
    leader = general.get();
    enlist(general);

    const HeroValue& row = *general->heroValue;
    kind = row.f_job;
    moveSpeed = row.f_move_speed;
    searchDistance = row.f_matrix_distance;
    total = statAtLevel(row.f_init_hp, row.f_level_add_hp, record.level());
    if (gameData().stageType != generalsOnlyStage) enlistSoldiers(record);

    // A summoned formation that can move hunts at once and at any distance. One without speed does
    // not search as a formation.
    if (isSummoned() && moveSpeed > 0) {
        maxSearchDistance();
        startSearchTarget();
    }
    return true;
}

void Formation::enlistSoldiers(const MsgBeanPet& record) {
    // Slot 0 is the general's, so soldiers count from 1. A record that asks for 60 soldiers gets
    // 40.
    for (int slot = 1; slot <= std::min(record.soldiercount(), mostSoldiers); ++slot) {
        auto* soldier = Soldier::create(slot, kind, side, record);
        if (!soldier) return;
        enlist(soldier);
        const auto* row = battleTables::soldier(kind);
        total =
            saturated(std::int64_t{total} + statAtLevel(row->f_init_hp, row->f_level_add_hp, record.soldierlevel()));
    }
}

void Formation::enlist(Soldier* member) {
    if (side == FormationEnemy) member->setFace(PersonFace::left);
    member->setFormationInfo(getRolePositionWithIndex(member->slotIndex, side), this);
    members.emplace_back(member);
}

// Slot 7 is the seventh soldier: 6 divided by 5 gives file 1, rank 1, so he stands at (135 - 35 +
// 5, 85 - 20) = (105, 65). On the enemy side x becomes 240 - 105 = 135.
Vec2 Formation::getRolePositionWithIndex(int slot, FormationType side, Vec2 base) {
    Vec2 place = generalPlace;
    if (slot > 0) {
        const auto [file, rank] = std::div(slot - 1, soldiersInAFile);
        place = firstSoldierPlace + toNextFile * static_cast<float>(file) + alongFile * static_cast<float>(rank);
    }
    if (side == FormationEnemy) place.x = frontage - place.x;
    return base + place;
}

// Index holds either a grid slot or a skill id, so this works as long as slots stay below the
// first role skill's id.
bool Formation::isSummoned() const { return index >= skillId::roleSkills.front(); }

bool Formation::isFullyLocked() const { return lockers.size() >= mostLockers; }

// When the leader is dead, the last member takes over for good. With nobody left the stored
// position is returned, so others can still measure their distance to this formation.
Vec2 Formation::currentPosition() {
    if ((!leader || leader->dead) && !members.empty()) leader = members.back().get();
    if (leader && !leader->dead) lastPosition = leader->position();
    return lastPosition;
}

int Formation::getTotalAttack() const {
    std::int64_t sum = 0;
    for (const Person* member : members) sum += member->atk;
    return saturated(sum);
}

void Formation::start() {
    const List& opponents = ofSide(opposite(side));
    if (opponents.empty()) return;
    // Slots count from 1, so this takes the last slot of each row for part of the next. Stages are balanced on that.
    const auto inRow = std::ranges::find(opponents, index / slotsInARow,
                                         [](const Formation* other) { return other->index / slotsInARow; });
    // A formation in slot 6 has row 1 and takes the first opponent listed with an index from 4 to
    // 7. If there is none, it takes the first opponent of all.
    Formation* target = inRow == opponents.end() ? opponents.front() : *inRow;
    startMoveTo(target->position());
    startMoveSoldier(target);
    startSearchTarget();
}

void Formation::startMoveTo(Vec2 destination) {
    stopMoveTo();
    // The duration is distance over speed: 300 at a speed of 60 takes 5 seconds. Testing the speed
    // first also avoids dividing by zero. Until the march ends, the search sees no further than
    // the general's own search distance.
    Action* march = moveSpeed > 0 ? act::moveTo(position().distanceTo(destination) / moveSpeed, destination) : nullptr;
    moveToAction = run(act::sequence({march, act::call([this] { maxSearchDistance(); })}));
}

void Formation::stopMoveTo() { stop(std::exchange(moveToAction, nullptr)); }

// Uses the target's side and position, so each unit heads for the spot that the same slot would
// take in the target's own order.
void Formation::startMoveSoldier(Formation* target) {
    const Vec2 base = target->currentPosition();
    for (Person* member : members) member->startMoveTo(getRolePositionWithIndex(member->slotIndex, target->side, base));
}

void Formation::maxSearchDistance() { searchDistance = anywhere; }

void Formation::startSearchTarget() {
    // The flag keeps a repeated call from starting the timer again.
    if (!std::exchange(searching, true)) every(searchInterval, &Formation::searchAttackTarget);
}

void Formation::stopSearchTarget() {
    searching = false;
    stopTimer(&Formation::searchAttackTarget);
}

void Formation::searchAttackTarget() {
    const Vec2 here = currentPosition();
    Formation* best = nullptr;
    std::pair<float, int> bestRank;
    for (Formation* opponent : ofSide(opposite(side))) {
        if (opponent->isFullyLocked()) continue;
        const float distance = here.distanceTo(opponent->currentPosition());
        if (distance > static_cast<float>(searchDistance)) continue;
        // Nearest wins, and the lower index breaks a tie: of two opponents at distance 120 with
        // indices 5 and 2, the second is chosen. Fully locked opponents are passed over, which
        // spreads the attackers.
        if (const std::pair rank(distance, opponent->index); !best || rank < bestRank) {
            best = opponent;
            bestRank = rank;
        }
    }
    if (best) lockTargetFormation(best, false);
}

void Formation::lockTargetFormation(Formation* target, bool taunted) {
    stopMoveTo();
    // The old lock goes first, because unlocking clears targetFormation and stops the per-frame
    // watch that are both set up below.
    unLockTargetFormation(false);
    targetFormation = target;
    target->lockedWithOther(this);
    for (Person* member : members) {
        member->lockFormation();
        // Taunted members give up the opponents they are fighting; otherwise they get ready to
        // move on the new target.
        taunted ? member->unLockPerson(true) : member->readyMove();
    }
    everyFrame(&Formation::update);
    stopSearchTarget();
}

// Also called when nothing is locked, in which case it still stops the sound and the watch. From
// here on the search distance is unlimited. Pass true to look for the next opponent at once.
void Formation::unLockTargetFormation(bool searchAgain) {
    stopAttackSound();
    maxSearchDistance();
    if (Formation* former = std::exchange(targetFormation, nullptr)) {
        former->unLockedWithOther(this);
        for (Person* member : members) member->unLockFormation();
    }
    stopTimer(&Formation::update);
    if (searchAgain) startSearchTarget();
}

void Formation::lockedWithOther(Formation* other) {
    // Removing an earlier entry first keeps each locker listed once, so locking again does not use
    // up another of the four places.
    unLockedWithOther(other);
    lockers.emplace_back(other);
}

void Formation::unLockedWithOther(Formation* other) { std::erase(lockers, other); }

void Formation::update() {
    // Covers both a target that no longer exists and one that has lost all its members.
    if (!targetFormation || targetFormation->members.empty()) unLockTargetFormation(true);
}

void Formation::clearOneSoldier(Person* fallen) {
    if (fallen == hero.get()) hero = nullptr;
    fallen->keepForFrame();
    // A unit that was already struck off ends here, so destroy runs once, for the last member.
    // Keeping the unit for the frame comes before this, since the list may hold its last
    // reference.
    if (std::erase(members, fallen) == 0) return;
    fallen->setZOrder(depth::fallen(fallen->position()));
    if (members.empty()) destroy();
}

void Formation::destroy() {
    keepForFrame();
    stopSearchTarget();
    stopMoveTo();
    unLockTargetFormation(false);
    // A copy is needed because each attacker that unlocks removes itself from lockers during the
    // loop.
    const auto besiegers = lockers;
    for (Formation* locker : besiegers | std::views::reverse) {
        if (locker) locker->unLockTargetFormation(true);
    }
    if (auto& list = listOf(side)) std::erase(*list, this);
    removeFromParent();
}

// One looping sound serves the whole formation, however many members attack.
void Formation::startAttackSound() {
    // A swing that ends after the target has fallen starts no sound: nothing would stop it.
    if (attackSoundId != audio::noEffect || !targetFormation) return;
    if (const char* name = attackSoundOf(kind)) attackSoundId = audio::playEffect(name, true);
}

// The id is reset as the sound stops, which lets the next attack start it anew.
void Formation::stopAttackSound() { audio::stopEffect(std::exchange(attackSoundId, audio::noEffect)); }

}  // namespace kestal
