// The settings: the player switches the sound, and goes on to his account or to the platform's services.
#pragma once

#include "core/hub/settings/SettingsPage.h"

namespace kestal {

class GameSetPanel : public SettingsPage {
public:
    static GameSetPanel* create() { return make<GameSetPanel>(); }
    bool init();

private:
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
