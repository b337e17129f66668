// One of a general's troop. Its stats come from the general's record, its pace and reach from its kind.
#pragma once

#include "battle/field/Arithmetic.h"
#include "battle/field/Person.h"

namespace kestal {

class Soldier : public Person {
public:
    /// Null when the static data lacks the troop or its model.
    static Soldier* create(int slot, int soldierId, FormationType side, const MsgBeanPet& troopPet);
    bool init(int slot, const SoldierValue& soldierValue, FormationType side, const MsgBeanPet& troopPet);

    /// Where the unit stands when its formation is at `base`; a zero base stands for where the formation is.
    Vec2 getPositionInMap(Vec2 base = {}) const;

protected:
    /// Takes the columns that t_soldier and t_pet have in common.
    void initManner(const auto& row) {
        attackRange = row.f_atk_distance;
        moveSpeed = row.f_move_speed;
        attackInterval = secondsOf(row.f_atk_rate);
        isMelee = row.f_missile == 0;
    }
    void initStats(int life, int attack, int defence);

    void attackActionFinsh() override;

private:
    void fireMissile();
    void dieActionFinsh() override;
};

}  // namespace kestal
