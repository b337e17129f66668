/*
 * Holds no state: it sends the log-in's requests and judges the check's answer for the screens
 * that share these steps. passesLoginCheck sends nothing itself, so the caller must follow
 * acceptance with sendConfigMSG.
 */
#include "core/entry/LoginSteps.h"

#include "base/Log.h"
#include "core/ui/GlobalMessage.h"

namespace kestal {

void sendUserLogin(const std::string& user, const std::string& password) {
    Req1003UserLogin request;
    request.set_user(user);
    request.set_pass(password);
    sendRequest(code::reqUserLogin, request);
}

bool passesLoginCheck(const Answer& checkState) {
    const auto check = checkState.as<Res1002CheckState>();
    // Presence is tested first, since an absent field reads as its default and must not count as
    // acceptance.
    if (check.has_state() && check.state() == CHECK_SUCCESS) return true;
    GlobalMessage::showMessage("登录验证失败!");
    audio::playEffect(sound::error);
    return false;
}

void sendConfigMSG() {
    constexpr int confirmationTag = 1;
    Req1007ClientLoginConfirm request;
    request.set_tag(confirmationTag);
    sendRequest(code::reqClientLoginConfirm, request);
}

void confirmAgain(const Answer& loginState) {
    log::info("当前登录状态为   {}", static_cast<int>(loginState.as<Res1010LoginState>().state()));
    sendConfigMSG();
}

}  // namespace kestal
