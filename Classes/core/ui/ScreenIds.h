// The numbers by which the tutorial's steps name screens and panels. The two kinds share one range.
#pragma once

namespace kestal {

enum class SceneId { none = 0, hub = 2, tavern = 6, formation = 8, generals = 9, bag = 14, school = 16, arena = 19 };

enum class PanelId {
    none = 0,
    fighting = 3,
    fightResult = 4,
    stageSelection = 5,
    generalDetails = 7,  ///< also the tavern's confirmation
    troopSize = 10,
    selectEquipment = 11,
    fightPreview = 12,
    chestReward = 13,
    giftPack = 15,
    studySkill = 17,
    achievements = 18,  ///< also the result of a sweep
    roleLevelUp = 20,
    signIn = 24,
    loginRewards = 25,
    troopLevel = 26,
    strengthenEquipment = 28,
    skillPoints = 29,
    equipmentOperation = 30,
    skillUp = 31,
    addExperience = 32,
    activities = 33,
};

}  // namespace kestal
