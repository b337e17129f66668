// Buying stamina with ingots: the player sees the price and the purchases left today. The answer goes to the hub.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class BuyTiliPanel : public PopUpPanel {
public:
    static BuyTiliPanel* create() { return make<BuyTiliPanel>(); }
    bool init();
    void updateShow() override;

    static int purchasesLeft();

private:
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
