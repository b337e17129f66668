// What several phases of the HUD work out from the battle context.
#pragma once

#include <span>

#include "core/state/GameDataManager.h"
#include "core/ui/Screen.h"

namespace kestal {

constexpr int mostStars = 3;

/// An arena duel earns none.
inline bool battleHasStars() {
    return gameData().fightType == FightTypeStage || gameData().fightType == FightTypeTower;
}

/// Whether the fight is still within the time limit of that star, 1 to 3.
inline bool isInTimeFor(int star) {
    const auto& battle = gameData();
    return battle.fightSeconds <= std::array{battle.star1Time, battle.star2Time, battle.star3Time}.at(star - 1);
}

inline int starsEarned() {
    int stars = mostStars;
    while (stars > 0 && !isInTimeFor(stars)) --stars;
    return stars;
}

/// "01:05"
inline std::string clockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

/// The general whose picture stands for a side: the one with the most stars, then the highest level. May be null.
inline HeroValue* leaderOf(std::span<const MsgBeanPet> side) {
    const auto leader =
        std::ranges::max_element(side, {}, [](const MsgBeanPet& pet) { return std::pair(pet.star(), pet.level()); });
    return leader == side.end() ? nullptr : SqliteHelper::getInstance()->getHeroInfoWithIndex(leader->modelid());
}

/// The empty name for a side without generals.
inline std::string leaderFace(std::span<const MsgBeanPet> side) {
    const HeroValue* leader = leaderOf(side);
    return leader ? pictureNamed(leader->f_res_face2) : "";
}

inline std::string leaderFigure(std::span<const MsgBeanPet> side) {
    const HeroValue* leader = leaderOf(side);
    return leader ? pictureNamed(leader->f_res_model) : "";
}

}  // namespace kestal
