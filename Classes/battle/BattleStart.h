// How a mode turns the server's permission to fight into a battle: what all of them write into the battle context.
#pragma once

#include "audio/Audio.h"
#include "core/app/Scenes.h"
#include "core/state/GameDataManager.h"

namespace kestal {

/// The `result` or `canFight` of an answer that lets the battle begin.
constexpr int fightGranted = 1;

/// Leaves for the battle, so the mode writes its own fields first.
template <class Permission>
void startBattle(FightType type, FightReturnScene returnScene, const std::string& map, const Permission& permission) {
    BattleContext& context = gameData();
    context.fightType = type;
    context.returnScene = returnScene;
    context.mapName = map;
    context.myPets.assign(permission.attpet().begin(), permission.attpet().end());
    context.enemyPets.assign(permission.defpet().begin(), permission.defpet().end());
    context.myFightPower = permission.attfightpower();
    context.enemyFightPower = permission.deffightpower();
    audio::stopMusic();
    scenes::showBattle();
}

/// Outside the campaign the opponent has a name and casts role skills, and soldiers always take part.
template <class Permission>
void setRival(const std::string& name, const Permission& permission) {
    auto& data = gameData();
    data.stageType = 0;
    data.enemyName = name;
    data.enemyLevel = permission.roleleve();
    data.enemyMp = permission.mp();
    data.initEnemySkillsLevel(permission.skillinfos());
}

}  // namespace kestal
