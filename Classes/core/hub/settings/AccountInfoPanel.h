// The player sees which account he is using, and goes on to bind one or to log in to another.
#pragma once

#include "core/hub/settings/SettingsPage.h"

namespace kestal {

class AccountInfoPanel : public SettingsPage {
public:
    static AccountInfoPanel* create() { return make<AccountInfoPanel>(); }
    bool init();

private:
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
