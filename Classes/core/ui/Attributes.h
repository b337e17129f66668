// The five attributes of equipment, and the rows in which screens list them.
#pragma once

#include "core/data/ItemRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

struct Attribute {
    const char* name;
    const char* picture;
    int EquipItemValue::*base;
    int EquipItemValue::*perLevel;

    bool isOn(const EquipItemValue& equip) const { return equip.*base > 0; }
    int valueAt(const EquipItemValue& equip, int level) const;
};

/// In display order.
inline constexpr Attribute AttributeRowTable[] = {
    {"攻击力", "shuxing2.png", &EquipItemValue::f_atk, &EquipItemValue::f_add_atk},
    {"防御力", "shuxing1.png", &EquipItemValue::f_def, &EquipItemValue::f_add_def},
    {"生命值", "shuxing4.png", &EquipItemValue::f_hp, &EquipItemValue::f_add_hp},
    {"暴击力", "shuxing5.png", &EquipItemValue::f_crit, &EquipItemValue::f_add_crit},
    {"闪避率", "shuxing3.png", &EquipItemValue::f_dodge, &EquipItemValue::f_add_dodge},
};

struct AttributeRowTags {
    int row;
    int icon;
    int name;
    int value;
};

/// Gives each attribute that the equipment has the next row, as far as the rows go, and hides the rows left over: all
/// of them for null. Returns the attributes shown, row by row.
std::vector<const Attribute*> showAttributes(Node* view, std::span<const AttributeRowTags> rows,
                                             const EquipItemValue* equip, int level);

}  // namespace kestal
