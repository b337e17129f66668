// The static rows that a battle needs for every unit and every blow. Each is read from the database once a battle.
#pragma once

#include "core/data/SqliteHelper.h"

namespace kestal::battleTables {

/// Before a battle: an update may have brought another database since the last.
void forget();

// Null, with a line in the log, for an id without a row.
SoldierValue* soldier(int id);
AnimationValue* model(int id);
SkillEffectValue* effect(int id);

/// A t_constant row of ten-thousandths, as a fraction.
float coefficient(int constantId);

}  // namespace kestal::battleTables
