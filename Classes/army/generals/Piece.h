// A piece of equipment as the three equipment panels hold and show it.
#pragma once

#include "Messages.h"
#include "core/ui/Attributes.h"

namespace kestal {

struct Piece {
    struct Tags {
        int picture;
        int level;
        int name;
        int quality;
        AttributeRowTags attributes[4];
    };
    /// A row of the choice and the operation panel differ only in their quality bar.
    static constexpr Tags cardTags(int quality) {
        return {
            2125,
            2124,
            2123,
            quality,
            {{2117, 2121, 2120, 2119}, {2112, 2116, 2115, 2114}, {2107, 2111, 2110, 2109}, {2102, 2106, 2105, 2104}}};
    }

    Piece() = default;
    explicit Piece(const MsgBeanItemInfo& item);

    /// As it is now; 0 once the piece is gone.
    int level() const;
    int quality() const { return equipValue ? equipValue->f_quality : 0; }
    /// 1 to 5; 0 when the tables do not say.
    int slot() const;
    /// Returns the attributes shown, row by row.
    std::vector<const Attribute*> show(Node* view, const Tags& tags) const;

    std::int64_t itemId = 0;
    Handle<EquipItemValue> equipValue;  ///< null when the tables do not know it
};

}  // namespace kestal
