// Those whom the player fights: the defenders of stages and floors, and the rivals who fill the rankings.
#pragma once

#include "rules/Generals.h"
#include "rules/Refusal.h"

namespace kestal::server {

class World;

/// `place` is a row of t_stage or t_tower.
GeneralRecords defendersOf(StaticData& data, const Row& place);

/// A name that no role has.
std::string freeName(World& world);
/// Fills an empty store, strongest first.
void addRivals(World& world);
/// Another player or a rival, with his army and his role skills.
saved::Role loadOpponent(World& world, int64_t roleId);

/// What the three answers that start a fight have in common. Refuses a fight with an empty side.
template <class FightStart>
FightStart fightBetween(GeneralRecords attackers, GeneralRecords defenders) {
    require(!attackers.empty(), Prompt::emptyFormation);
    require(!defenders.empty(), Prompt::badFormation);
    FightStart fight;
    fight.set_attfightpower(fightPower(attackers));
    fight.set_deffightpower(fightPower(defenders));
    *fight.mutable_attpet() = std::move(attackers);
    *fight.mutable_defpet() = std::move(defenders);
    return fight;
}

}  // namespace kestal::server
