/*
 * Compares the two entries of each pair on the client, sends the binding request, and logs in with
 * the new account once the answer arrives.
 */
#include "core/hub/settings/AccountRegisterPanel.h"

#include "core/hub/settings/AccountInfoPanel.h"
#include "core/ui/GlobalMessage.h"

namespace kestal {
namespace {

namespace tag {
constexpr int email = 5325;
constexpr int emailAgain = 5326;
constexpr int password = 5329;
constexpr int passwordAgain = 5334;
constexpr int bind = 5335;
constexpr int back = 5338;
}  // namespace tag

}  // namespace

bool AccountRegisterPanel::init() {
    if (!initWithLayout("zhucezhanghao.ExportJson")) return false;
    wire({tag::bind, tag::back}, &AccountRegisterPanel::buttonHandler);
    listen(this, {code::resBindUser}, &AccountRegisterPanel::requestHandler);
    return true;
}

void AccountRegisterPanel::buttonHandler(Widget* sender) {
    if (sender->tag() == tag::back) return turnTo(AccountInfoPanel::create(), sender);
    Req1013BindUser request;
    request.set_user(typedInto(tag::email));
    request.set_pass(typedInto(tag::password));
    // Each first entry is already in the request and is compared with its repetition. The address
    // is checked before the password, so if both differ only the address is reported. Nothing is
    // sent until both pairs agree.
    if (request.user() != typedInto(tag::emailAgain)) return GlobalMessage::showMessage("两次输入的邮箱不一致");
    if (request.pass() != typedInto(tag::passwordAgain)) return GlobalMessage::showMessage("两次输入密码不一致");
    sendRequest(code::reqBindUser, request);
}

void AccountRegisterPanel::requestHandler(const Answer&) { switchToAccount(tag::email, tag::password); }

}  // namespace kestal
