// The month card that the player owns: he sees the days that it still runs, and claims today's ingots.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class YueKaUsingPanel : public PopUpPanel {
public:
    static YueKaUsingPanel* create() { return make<YueKaUsingPanel>(); }
    bool init();

    using PopUpPanel::updateShow;
    /// The hub gets the card's state, also after a claim, and hands it on.
    void updateShow(const Res12012MonthCardInfo& info);

private:
    void claimHandler(Widget* sender);

    int monthCardId = 0;
};

}  // namespace kestal
