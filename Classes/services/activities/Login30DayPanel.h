// The regional edition's login rewards: the player picks one of thirty days to see its gifts, and claims it when due.
#pragma once

#include "services/activities/LoginRewardPanel.h"

namespace kestal {

class Login30Item;

class Login30DayPanel : public LoginRewardPanel {
public:
    static Login30DayPanel* create() { return make<Login30DayPanel>(); }
    bool init();

    void updateShow() override;

private:
    static constexpr int days = 30;

    void selectedHandler(int day);
    void updateRewardShow(int day);
    /// Behind its neighbours while the day is claimable, in front of them once it is claimed.
    void showClaimedMark(LoginRewardState state);
    void buttonHandler(Widget* sender);

    std::optional<int> selectedDay;
    std::array<Login30Item*, days> cells{};
};

}  // namespace kestal
