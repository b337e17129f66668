// What a mode writes before it starts a battle, and what the battle writes back. A mode sets only the fields that it
// needs, so the others keep the values of an earlier battle.
#pragma once

#include <string>
#include <vector>

#include "Messages.h"
#include "base/Ref.h"

namespace kestal {

class FightUIPanel;
class SkillCanvasBtn;

enum FightType { FightTypeNone = 0, FightTypeStage = 1, FightTypeArena = 2, FightTypeTower = 4 };

/// Where the player goes after a battle.
enum class FightReturnScene { hub, arena, tower };

enum class StageMode { common, elite };

struct BattleContext {
    FightType fightType = FightTypeNone;
    FightReturnScene returnScene = FightReturnScene::hub;
    std::string mapName;
    std::vector<MsgBeanPet> myPets;
    std::vector<MsgBeanPet> enemyPets;
    int myFightPower = 0;
    int enemyFightPower = 0;
    int enemyLevel = 0;
    int star1Time = 0;  ///< this and the next two: the seconds within which a fight earns that many stars
    int star2Time = 0;
    int star3Time = 0;

    // The campaign.
    Res2008ResultFightStart lastStageFightStart;
    int battleId = 0;
    int stageId = 0;
    int stageType = 0;
    StageMode stageMode = StageMode::common;
    int reopenBattleId = 0;  ///< the chapter whose stage panel the hub opens when the player comes back
    bool reopenStagePanel = false;

    // The arena and the tower.
    Res10006GetFightStatus lastArenaFightStart;
    Res16008CheckFightStart lastTowerFightStart;
    std::string enemyName;
    std::int64_t enemyRoleId = 0;
    int towerLevel = 0;
    int enemyMp = 0;

    // The running battle.
    Weak<FightUIPanel> fightUIPanel;
    Weak<SkillCanvasBtn> skillCanvasBtn;  ///< the role skill that is about to be cast
    int fightSeconds = 0;
    int fightMp = 0;
    bool fightOver = false;
    bool fightWin = false;

    // The player's choices, which last from battle to battle.
    int battleSpeed = 1;
    bool autoCastOn = false;
};

}  // namespace kestal
