// The activity list: the player sees what the server has on, and picks an entry to go there.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

/// What an entry opens. The server may send any other number, which opens nothing.
enum class ActivityOpenUi {
    nothing = 0,
    signIn = 1,
    loginRewards = 2,
    arena = 3,
    tower = 4,
    recharge = 5,
    firstRecharge = 6,
    text = 7,
    achievements = 8,
    fund = 9,
};

class HuoDongPanel : public PopUpPanel {
public:
    using SelectCallback = std::function<void(HuoDongPanel* panel, ActivityOpenUi choice)>;

    static HuoDongPanel* create() { return make<HuoDongPanel>(); }
    bool init();

    /// Hears every choice but that of a text, which the panel shows by itself.
    void setSelectCallBack(SelectCallback callback) { selectCallback = std::move(callback); }
    void updateShow() override;

private:
    void onEnter() override;
    void requestHotPointInfo();
    void requestHuoDongInfo();
    void requestHandler(const Answer& answer);
    void buttonHandler(const MsgBeanActivityUIInfo& info);

    SelectCallback selectCallback;
    ListView* activityList = nullptr;
    Handle<Widget> rowTemplate;
    Res12016ActivityUI activityUi;
};

}  // namespace kestal
