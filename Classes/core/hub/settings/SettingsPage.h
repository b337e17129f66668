// The base of the settings and of the three account panels, between which the player leafs back and forth.
#pragma once

#include "core/ui/BaseUIScene.h"
#include "gui/TextField.h"

namespace kestal {

class SettingsPage : public PopUpPanel {
protected:
    /// Opens the other page on the same screen, and closes this one.
    void turnTo(PopUpPanel* page, Widget* sender);
    std::string typedInto(int fieldTag) { return widget<TextField>(fieldTag)->text(); }
    /// Starts the log-in over with this account, which is stored once the game server has let the player in.
    void switchToAccount(int nameFieldTag, int passwordFieldTag);
};

}  // namespace kestal
