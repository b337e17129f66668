// Generals for battles that no server has arranged.
#pragma once

#include "battle/field/Arithmetic.h"
#include "core/state/GameDataManager.h"

namespace kestal::test {

constexpr int fieldedLevel = 10;

/// He and his soldiers have the stats that the tables give at `fieldedLevel`. His slot is also his id.
inline MsgBeanPet fieldedGeneral(int model, int slot, int soldiers) {
    const auto* general = SqliteHelper::getInstance()->getHeroInfoWithIndex(model);
    const auto* soldier = SqliteHelper::getInstance()->getSoldierInfoWithIndex(general->f_job);
    MsgBeanPet record;
    record.set_id(slot);
    record.set_position(slot);
    record.set_modelid(model);
    record.set_name(general->f_name);
    record.set_star(general->f_star);
    record.set_level(fieldedLevel);
    record.set_crit(1000);
    record.set_dodge(500);
    record.set_skillprobability(2000);
    record.set_initiativeskilllevel(1);
    record.set_soldiercount(soldiers);
    record.set_soldierlevel(fieldedLevel);
    record.set_soldierhp(statAtLevel(soldier->f_init_hp, soldier->f_level_add_hp, fieldedLevel));
    record.set_soldieratk(statAtLevel(soldier->f_init_atk, soldier->f_level_add_atk, fieldedLevel));
    record.set_soldierdef(statAtLevel(soldier->f_init_def, soldier->f_level_add_def, fieldedLevel));
    return record;
}

}  // namespace kestal::test
