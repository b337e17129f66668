/*
 * Applies the sound switch on the spot, and hands everything else on: the account to the next
 * settings page, the other services to the platform's SDK.
 */
#include "core/hub/settings/GameSetPanel.h"

#include "core/hub/settings/AccountInfoPanel.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

namespace tag {
constexpr int version = 2000;
constexpr int soundOn = 2006;
constexpr int soundOff = 2009;
constexpr int account = 2014;
constexpr int customerService = 19058;
constexpr int bindAccount = 19495;
constexpr int userCentre = 20654;
constexpr int logOut = 20650;
constexpr int close = 2017;
}  // namespace tag

// Writes the choice to the stored settings as well as to the running game, so that it holds now
// and after a restart. Sound is silenced through the volume, so nothing has to be started again
// when it returns.
void switchSound(bool on) {
    settings::setBool(setting::soundOpen, on);
    settings::flush();
    gameData().soundOpen = on;
    audio::setMusicVolume(on ? 1 : 0);
    audio::setEffectsVolume(on ? 1 : 0);
}

}  // namespace

bool GameSetPanel::init() {
    // The close button is handed over here, which is why it is missing from the wired tags below.
    if (!initWithLayout("set.ExportJson", PanelId::none, tag::close)) return false;
    widget<Label>(tag::version)->setText(gameData().versionText);
    wire({tag::soundOn, tag::soundOff, tag::account, tag::customerService, tag::bindAccount, tag::userCentre,
          tag::logOut},
         &GameSetPanel::buttonHandler);
    // Not every platform offers these two services; their buttons are wired all the same and
    // merely hidden.
    widget(tag::userCentre)->setVisible(CommonSdk::getInstance()->offersUserCentre());
    widget(tag::logOut)->setVisible(CommonSdk::getInstance()->offersLogout());
    return true;
}

void GameSetPanel::buttonHandler(Widget* sender) {
    auto* sdk = CommonSdk::getInstance();
    switch (sender->tag()) {
        case tag::soundOn: switchSound(true); break;
        case tag::soundOff: switchSound(false); break;
        case tag::account: turnTo(AccountInfoPanel::create(), sender); break;
        case tag::customerService: sdk->showCustomerView(); break;
        case tag::bindAccount: sdk->showBindAccountView(); break;
        case tag::userCentre: sdk->showCenterView(); break;
        case tag::logOut: sdk->doLogout(); break;
    }
}

}  // namespace kestal
