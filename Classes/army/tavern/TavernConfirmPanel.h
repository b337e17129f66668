// Asks the player whether he really wants to draw again, which sends the rare general on offer away.
#pragma once

#include "army/tavern/BtnGroup.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class TavernConfirmPanel : public PopUpPanel {
public:
    static TavernConfirmPanel* create(DrawKind kind) { return make<TavernConfirmPanel>(kind); }
    bool init(DrawKind drawKind);

private:
    void buttonHandler(Widget* sender);

    DrawKind kind = DrawKind::common;
};

}  // namespace kestal
