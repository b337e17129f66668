// A general with his troop. It decides which opposing formation to fight, marches there, and hands the fight over to
// its members. It leaves the battle with the last of them.
#pragma once

#include <optional>

#include "audio/Audio.h"
#include "battle/field/Hero.h"

namespace kestal {

class Formation : public Node {
public:
    using List = std::vector<Handle<Formation>>;
    static constexpr int slotsInARow = 4;

    /// The formations that still stand. Outside a battle there are no lists.
    static inline std::optional<List> friendFormations;
    static inline std::optional<List> enemyFormations;
    static std::optional<List>& listOf(FormationType side);
    /// Empty when there is no list.
    static const List& ofSide(FormationType side);
    static void releaseLists();
    /// The side's living units within `distance` of a place, from the last formation's last to the first one's first.
    static std::vector<Person*> unitsNear(FormationType side, Vec2 place, int distance);

    /// Null when the static data lacks the general.
    static Formation* create(int index, const MsgBeanPet& record, FormationType side);
    bool init(int slotOrSkill, const MsgBeanPet& record, FormationType ownSide);

    /// Where member `slot` stands in a formation that lies at `base`.
    static Vec2 getRolePositionWithIndex(int slot, FormationType side, Vec2 base = {});

    /// The fight begins: marches on the opponent in its row.
    void start();
    void startSearchTarget();
    void stopSearchTarget();
    void lockTargetFormation(Formation* target, bool taunted);
    void unLockTargetFormation(bool searchAgain);
    /// Whether as many formations have locked this one as may.
    bool isFullyLocked() const;
    bool isSummoned() const;

    /// That of its leading member; the last one known when all are dead.
    Vec2 currentPosition();
    int getTotalAttack() const;
    void clearOneSoldier(Person* fallen);

    void startAttackSound();
    void stopAttackSound();

    int index = 0;  ///< its slot on the grid, or the role skill that summoned it
    FormationType side = FormationFriend;
    int total = 0;         ///< hit points, from the static tables: it need not agree with the members' own
    Weak<Hero> hero;       ///< null after his death
    Handle<Hero> general;  ///< dead or alive
    std::vector<Handle<Soldier>> members;
    Weak<Formation> targetFormation;
    std::vector<Weak<Formation>> lockers;

private:
    void enlist(Soldier* member);
    void enlistSoldiers(const MsgBeanPet& record);
    void startMoveTo(Vec2 destination);
    void stopMoveTo();
    void startMoveSoldier(Formation* target);
    void maxSearchDistance();
    void searchAttackTarget();
    void lockedWithOther(Formation* other);
    void unLockedWithOther(Formation* other);
    void update();
    void destroy();
    void onExit() override { stopAttackSound(); }

    int kind = 0;
    int moveSpeed = 0;
    int searchDistance = 0;
    bool searching = false;
    Weak<Person> leader;
    Vec2 lastPosition;
    Handle<Action> moveToAction;
    audio::EffectId attackSoundId = audio::noEffect;
};

}  // namespace kestal
