// The server-opening fund: the player buys it once, while it is on sale, and then claims a payout on each of its days.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class KaifuJJItem;

class KaifuJJPanel : public PopUpPanel {
public:
    static KaifuJJPanel* create() { return make<KaifuJJPanel>(); }
    bool init();

    /// Runs after each answer, once what it pays out has been credited.
    void setUpdateCallBack(std::function<void()> callback) { updateCallback = std::move(callback); }
    void updateShow() override;

private:
    void onEnter() override;
    void requestUpdate();
    void requestHandler(const Answer& answer);
    void buttonHandler(Widget* sender);
    void listDays();

    ListView* dayList = nullptr;
    Handle<Widget> cellTemplate;
    int fundPrice = 0;
    std::vector<KaifuJJItem*> cells;
    std::function<void()> updateCallback;
    Res12014FundInfo fundInfo;
};

}  // namespace kestal
