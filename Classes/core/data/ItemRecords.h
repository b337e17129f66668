// Records of items: what they are, what equipment adds, and what composing and strengthening cost.
#pragma once

#include "core/data/ItemType.h"
#include "core/data/Record.h"

namespace kestal {

/// Any item (t_item_common).
class CommonItemValue : public RecordOf<CommonItemValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_name);
    KESTAL_TEXT(f_ico);     ///< picture name without ".png"
    KESTAL_INT(f_quality);  ///< 1 to 5
    KESTAL_INT(f_type);     ///< an `ItemType`
    KESTAL_INT(f_pileable);
    KESTAL_TEXT(f_desc);
    KESTAL_TEXT(f_ource_desc);  ///< where it is found; "0" for nowhere in particular
    KESTAL_INT(f_price);
    KESTAL_INT(f_key);  ///< the item that opens it, or 0

    ItemType type() const { return static_cast<ItemType>(f_type); }
    bool isEquipment() const { return type() == ItemType::equipment; }
};

/// An item with its t_equip row, whose fields are all 0 when it has none.
class EquipItemValue : public RecordOf<EquipItemValue, CommonItemValue> {
    const size_t firstOwnColumn = columnCount();

public:
    KESTAL_INT(f_position);  ///< slot 1 to 5
    KESTAL_INT(f_type);  ///< 1 to 8 a weapon, 9 to 12 the other slots. Hides the item type, which `type()` still gives.
    KESTAL_INT(f_atk);
    KESTAL_INT(f_def);
    KESTAL_INT(f_hp);
    KESTAL_INT(f_crit);
    KESTAL_INT(f_dodge);
    KESTAL_INT(f_add_atk);  ///< this and the following: gained per level above 1
    KESTAL_INT(f_add_def);
    KESTAL_INT(f_add_hp);
    KESTAL_INT(f_add_crit);
    KESTAL_INT(f_add_dodge);

    bool init(const Row& row);
};

class GiftItemValue : public RecordOf<GiftItemValue, CommonItemValue> {};

class ExpItemValue : public RecordOf<ExpItemValue, CommonItemValue> {};

class BoxItemValue : public RecordOf<BoxItemValue, CommonItemValue> {};

/// What a number of fragments make (t_item_compose).
class ItemComposeValue : public RecordOf<ItemComposeValue> {
public:
    KESTAL_INT(f_item_id);
    KESTAL_INT(f_item_count);
    KESTAL_INT(f_compose_type);  ///< 1 an item, 2 a general
    KESTAL_INT(f_compose_id);
    KESTAL_INT(f_compose_count);
};

/// Strengthening and decomposing equipment of one level, by quality (t_equip_strengthen). Its item fields stay empty.
class ItemStrengthenValue : public RecordOf<ItemStrengthenValue, CommonItemValue> {
    const size_t firstOwnColumn = columnCount();

public:
    KESTAL_INT(f_level);
    KESTAL_INT(f_up_resumeid);  ///< the material's item id
    KESTAL_NUMBERED(f_up_num, 1, 5, "f_up_num{}");
    KESTAL_NUMBERED(f_split_num, 1, 5, "f_split_num{}");
    KESTAL_NUMBERED(f_up_coin, 1, 5, "f_up_coin{}");
    KESTAL_NUMBERED(f_split_coin, 1, 5, "f_split_coin{}");

    bool init(const Row& row);

    int getResumeNum(int quality) const { return f_up_num[quality]; }
    int getCoinNum(int quality) const { return f_up_coin[quality]; }
    int getSplitResumeNum(int quality) const { return f_split_num[quality]; }
    int getSplitCoinNum(int quality) const { return f_split_coin[quality]; }
};

}  // namespace kestal
