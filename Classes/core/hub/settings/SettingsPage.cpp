/*
 * Lets one settings page replace another, and restarts the log-in with typed credentials.
 */
#include "core/hub/settings/SettingsPage.h"

#include "core/net/GlobalHttpMessage.h"
#include "core/state/GameDataManager.h"

namespace kestal {

void SettingsPage::turnTo(PopUpPanel* page, Widget* sender) {
    // The parent is needed while this page still hangs on it, so the other opens before this
    // closes.
    if (auto* screen = dynamic_cast<BaseUIScene*>(parent())) screen->openPanel(page);
    onClosePanelHandler(sender);
}

void SettingsPage::switchToAccount(int nameFieldTag, int passwordFieldTag) {
    gameData().accountName = typedInto(nameFieldTag);
    gameData().accountPassword = typedInto(passwordFieldTag);
    GlobalHttpMessage::getInstance()->reLogin();
}

}  // namespace kestal
