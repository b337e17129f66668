/*
 * Fills item records whose own columns start at `firstOwnColumn`, after the inherited ones.
 */
#include "core/data/ItemRecords.h"

namespace kestal {

bool EquipItemValue::init(const Row& row) {
    CommonItemValue::init(row);
    // `f_id` is the key here, so the item's row has to be read first.
    read(DBUtil::findRow("t_equip", "f_id", f_id), firstOwnColumn);
    return true;
}

bool ItemStrengthenValue::init(const Row& row) {
    read(row, firstOwnColumn);
    return true;
}

}  // namespace kestal
