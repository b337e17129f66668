// What recharging brings: three tabs of three tiers with their gifts. It sells nothing; its buttons lead to the store.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

/// Invisible until the server has sent the tiers.
class ChongzhiPanel : public PopUpPanel {
public:
    static ChongzhiPanel* create() { return make<ChongzhiPanel>(); }
    bool init();

    void updateShow() override;

private:
    void onEnter() override;
    void requestHandler(const Answer& answer);
    void tabSelectedIndex(int tab);
    void buttonHandler(Widget* sender);

    int currentTab = 0;
};

}  // namespace kestal
