/*
 * Shows one of two groups of widgets, depending on whether an account name is stored, and leads on
 * to the pages for binding an account, logging in or going back to the settings. The name is read
 * once, when the panel is built.
 */
#include "core/hub/settings/AccountInfoPanel.h"

#include "core/hub/settings/AccountLoginPanel.h"
#include "core/hub/settings/AccountRegisterPanel.h"
#include "core/hub/settings/GameSetPanel.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr int withoutAccount = 5355;
constexpr int bind = 5212;
constexpr int logIn = 5213;
constexpr int withAccount = 5363;
constexpr int accountName = 5368;
constexpr int logInToAnother = 5367;
constexpr int back = 5266;
}  // namespace tag

}  // namespace

bool AccountInfoPanel::init() {
    if (!initWithLayout("zhanghaoxinxi.ExportJson")) return false;
    const auto& name = gameData().accountName;
    // The two conditions are opposites, so exactly one group is visible. All the buttons are wired
    // regardless, as those of the hidden group cannot be seen.
    widget(tag::withoutAccount)->setVisible(name.empty());
    widget(tag::withAccount)->setVisible(!name.empty());
    widget<Label>(tag::accountName)->setText(name);
    wire({tag::bind, tag::logIn, tag::logInToAnother, tag::back}, &AccountInfoPanel::buttonHandler);
    return true;
}

void AccountInfoPanel::buttonHandler(Widget* sender) {
    switch (sender->tag()) {
        case tag::bind: turnTo(AccountRegisterPanel::create(), sender); break;
        case tag::logIn:
        case tag::logInToAnother: turnTo(AccountLoginPanel::create(), sender); break;
        case tag::back: turnTo(GameSetPanel::create(), sender); break;
    }
}

}  // namespace kestal
