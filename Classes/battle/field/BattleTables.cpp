/*
 * Caches database rows by id in one Table for each kind, so an id is queried once until forget
 * empties the tables.
 */
#include "battle/field/BattleTables.h"

#include "base/Log.h"
#include "battle/field/Arithmetic.h"

namespace kestal::battleTables {
namespace {

template <class Value>
class Table {
public:
    using Query = Value* (SqliteHelper::*)(int) const;
    Table(const char* tableName, Query lookUp) : name(tableName), query(lookUp) {}

    Value* row(int id) {
        const auto [entry, isNew] = rows.try_emplace(id);
        // A missing row is kept as null, so a wrong id costs one query and one log line rather
        // than one for every blow.
        if (isNew) {
            entry->second = (SqliteHelper::getInstance()->*query)(id);
            if (!entry->second) log::warning("{} has no row {}", name, id);
        }
        return entry->second;
    }

private:
    const char* name;
    Query query;
    std::map<int, Handle<Value>> rows;
};

struct Tables {
    Table<SoldierValue> soldiers{"t_soldier", &SqliteHelper::getSoldierInfoWithIndex};
    Table<AnimationValue> models{"t_model_info", &SqliteHelper::getAnimationInfoWithIndex};
    Table<SkillEffectValue> effects{"t_skilleffect", &SqliteHelper::getSkillEffectValueWithIndex};
    Table<ConstantValue> constants{"t_constant", &SqliteHelper::getConstantValueWithIndex};
} tables;

}  // namespace

// Drops the cached handles, so a plain pointer from the functions below must not be kept across
// this call.
void forget() { tables = {}; }

SoldierValue* soldier(int id) { return tables.soldiers.row(id); }

AnimationValue* model(int id) { return tables.models.row(id); }

SkillEffectValue* effect(int id) { return tables.effects.row(id); }

float coefficient(int constantId) {
    const auto* row = tables.constants.row(constantId);
    // A stored 2500 gives 0.25. A missing constant gives 0.
    return row ? shareOf(row->f_value) : 0;
}

}  // namespace kestal::battleTables
