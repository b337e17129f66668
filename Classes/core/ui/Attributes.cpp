/*
 * Works out attribute values by level and fills the rows of a screen with those that a piece of
 * equipment has.
 */
#include "core/ui/Attributes.h"

#include "core/ui/Numbers.h"

namespace kestal {

int Attribute::valueAt(const EquipItemValue& equip, int level) const {
    // Level 1 gives the bare base. With a base of 100 and 12 per level, level 5 gives 100 + 12 * 4
    // = 148.
    return saturated(equip.*base + equip.*perLevel * (std::int64_t{level} - 1));
}

std::vector<const Attribute*> showAttributes(Node* view, std::span<const AttributeRowTags> rows,
                                             const EquipItemValue* equip, int level) {
    for (const auto& tags : rows) view->widget(tags.row)->setVisible(false);
    std::vector<const Attribute*> shown;
    for (const auto& attribute : AttributeRowTable) {
        if (!equip || !attribute.isOn(*equip) || shown.size() == rows.size()) continue;
        // The number shown so far is also the index of the next free row, so attributes that are
        // absent leave no gap.
        const auto& tags = rows[shown.size()];
        view->widget(tags.row)->setVisible(true);
        view->widget<Image>(tags.icon)->setPicture(attribute.picture);
        view->widget<Label>(tags.name)->setText(attribute.name);
        view->widget<Label>(tags.value)->setNumber(attribute.valueAt(*equip, level));
        shown.push_back(&attribute);
    }
    return shown;
}

}  // namespace kestal
