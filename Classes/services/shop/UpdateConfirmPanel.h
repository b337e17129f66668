// Asks whether the player wants to pay for new goods in the refreshable shop before the free refresh is due.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class UpdateConfirmPanel : public PopUpPanel {
public:
    static UpdateConfirmPanel* create(int price) { return make<UpdateConfirmPanel>(price); }
    bool init(int price);

private:
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
