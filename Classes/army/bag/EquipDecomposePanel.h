// Before a piece of equipment is broken up: the player sees the material and the coins that it returns, and confirms.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class EquipDecomposePanel : public PopUpPanel {
public:
    static EquipDecomposePanel* create(const MsgBeanItemInfo& piece) { return make<EquipDecomposePanel>(piece); }
    bool init(const MsgBeanItemInfo& piece);

private:
    void buttonHandler(Widget* sender);

    std::int64_t pieceId = 0;
};

}  // namespace kestal
