// The publisher's login rewards: the player sees the gifts of his first seven days, and claims the one that is due.
#pragma once

#include "services/activities/LoginRewardPanel.h"

namespace kestal {

class Login7ItemRender;

class Login7DayPanel : public LoginRewardPanel {
public:
    static Login7DayPanel* create() { return make<Login7DayPanel>(); }
    bool init();

    void updateShow() override;

private:
    ListView* dayList = nullptr;
    std::array<Login7ItemRender*, 7> rows{};
};

}  // namespace kestal
