// What a slot of a shop sells, as its row and the purchase panel show it.
#pragma once

#include <optional>

#include "Messages.h"
#include "core/data/SqliteHelper.h"
#include "core/ui/Screen.h"

namespace kestal {

/// Holds a copy of its slot, so a new offer or a purchase cannot pull that from under a row or a panel.
struct Goods {
    struct Tags {
        int picture;
        int name;
        int description;
        int pieces;
    };

    /// Nothing, with a warning, for an item without a row.
    static std::optional<Goods> of(const MsgBeanShopItem& slot);

    bool isEquipment() const { return record && record->isEquipment(); }
    bool isPileable() const { return !record || record->f_pileable != 0; }
    bool canBeBought() const { return slot.iscanbuy() == 1; }
    /// Below 0 for a slot without a daily limit.
    int purchasesLeft() const;

    void show(Node* view, const Tags& tags) const;

    MsgBeanShopItem slot;
    Handle<CommonItemValue> record;  ///< null for coins
};

}  // namespace kestal
