// The one alert for a lost connection. Its button starts the log-in over.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class NetAlert : public PopUpPanel {
public:
    enum class Type { notice = 0, reLogin = 1 };

    /// Does nothing while an alert is on screen.
    static void show(const std::string& text, Type type);
    static void showFailedTransfer() { show("网络传输错误，尝试重新登录游戏..", Type::reLogin); }
    static void hide();
    static bool isShown() { return currentAlert; }

    bool init(const std::string& text, Type type);

private:
    void onExit() override;
    void buttonHandler(Widget* sender);

    static inline Weak<NetAlert> currentAlert;
    Type alertType = Type::notice;
};

}  // namespace kestal
