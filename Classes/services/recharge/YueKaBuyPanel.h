// The month cards on offer, for a player who owns none. Each leads to the recharge store, where it is bought.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class YueKaBuyPanel : public PopUpPanel {
public:
    /// Lists the cards with the ids 1 to `count`.
    static YueKaBuyPanel* create(int count) { return make<YueKaBuyPanel>(count); }
    bool init(int count);

    void updateShow() override;

private:
    void buyYueKaHandler(Widget* sender);

    int cardCount = 0;
    Handle<Widget> cellTemplate;
    ListView* cardList = nullptr;
};

}  // namespace kestal
