// The player binds his role to a new account, typing its e-mail address and its password twice each.
#pragma once

#include "core/hub/settings/SettingsPage.h"
#include "core/net/HttpConnect.h"

namespace kestal {

class AccountRegisterPanel : public SettingsPage {
public:
    static AccountRegisterPanel* create() { return make<AccountRegisterPanel>(); }
    bool init();

private:
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);
};

}  // namespace kestal
