// The two clocks that the server sets and the client counts (daily reset, stamina recovery), and the way back to the
// start of the log-in. Lives outside every scene.
#pragma once

#include "core/net/HttpConnect.h"

namespace kestal {

class GlobalHttpMessage : public Node {
public:
    static GlobalHttpMessage* getInstance();

    /// Both timers repeat until they are started anew, also across a re-login.
    void startTimerForEveryDayReset(int seconds);
    void startTimerForRecoverPro(int seconds);

    void reLogin();

private:
    void requestResetEveryDay();
    void requestRecoverPro();
    void requestHandler(const Answer& answer);
};

}  // namespace kestal
