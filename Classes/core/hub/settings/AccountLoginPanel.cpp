/*
 * Sends the typed name and password to be checked and waits for the answer to that check. Only
 * when it passes does the panel switch to the account, which starts the whole log-in over.
 */
#include "core/hub/settings/AccountLoginPanel.h"

#include "base/Log.h"
#include "core/entry/LoginSteps.h"
#include "core/hub/settings/AccountInfoPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int name = 5307;
constexpr int password = 5308;
constexpr int logIn = 5311;
constexpr int back = 5316;
}  // namespace tag

}  // namespace

bool AccountLoginPanel::init() {
    if (!initWithLayout("zhanghaodenglu.ExportJson")) return false;
    wire({tag::logIn, tag::back}, &AccountLoginPanel::buttonHandler);
    listen(this, {code::resCheckState}, &AccountLoginPanel::requestHandler);
    return true;
}

void AccountLoginPanel::buttonHandler(Widget* sender) {
    if (sender->tag() == tag::back) return turnTo(AccountInfoPanel::create(), sender);
    sendUserLogin(typedInto(tag::name), typedInto(tag::password));
}

void AccountLoginPanel::requestHandler(const Answer& answer) {
    // A refused check ends here: the current account stays as it is and the player can try again.
    if (!passesLoginCheck(answer)) return;
    log::info("登录验证通过，正在登录中...");
    switchToAccount(tag::name, tag::password);
}

}  // namespace kestal
