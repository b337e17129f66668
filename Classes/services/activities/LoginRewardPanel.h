// What both panels of login rewards are: the same days and the same claim, laid out for one edition or the other.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"
#include "services/activities/DayRewards.h"

namespace kestal {

class LoginRewardPanel : public PopUpPanel {
public:
    /// The hub, which gets the answer to a claim, calls this once it has applied the gifts.
    void requestUpdate();

protected:
    bool initWithDays(const std::string& file, int closeButtonTag);
    /// Days count from 1.
    static RewardList rewardsOfDay(int day);
    /// It names no day: the server pays the one that is due.
    static void claim(Widget* sender);

    /// Gives each view, from the first day on, the state that the last answer has for it, if it has one.
    template <class Views, class View>
    void showStates(const Views& views, void (View::*setState)(LoginRewardState)) const {
        for (int i = 0; i < std::min<int>(loginInfo.activityinfos_size(), std::ssize(views)); ++i) {
            (views[i]->*setState)(static_cast<LoginRewardState>(loginInfo.activityinfos(i).state()));
        }
    }

    Res12002LoginRewardInfo loginInfo;

private:
    void onEnter() override;
    void requestHandler(const Answer& answer);
};

}  // namespace kestal
