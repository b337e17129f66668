// The daily sign-in: the player sees the days of the cycle with their gifts, and claims the one that is due.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class SignInPanel : public PopUpPanel {
public:
    static SignInPanel* create() { return make<SignInPanel>(); }
    bool init();

    /// The hub, which gets the answer to a claim, calls this once it has applied the gifts.
    void requestUpdate();
    void updateShow() override;

private:
    void onEnter() override;
    void requestHandler(const Answer& answer);

    ListView* dayList = nullptr;
    Handle<Widget> rowTemplate;
    Res12006SignRewardInfo signInfo;
};

}  // namespace kestal
