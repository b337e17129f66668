// The player logs in to an account with its name and password.
#pragma once

#include "core/hub/settings/SettingsPage.h"
#include "core/net/HttpConnect.h"

namespace kestal {

class AccountLoginPanel : public SettingsPage {
public:
    static AccountLoginPanel* create() { return make<AccountLoginPanel>(); }
    bool init();

private:
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);
};

}  // namespace kestal
