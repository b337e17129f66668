// What an automatic climb of the tower has brought.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class GetRewardPanel : public PopUpPanel {
public:
    static GetRewardPanel* create(const Res16004TowerFightReward& reward) { return make<GetRewardPanel>(reward); }
    bool init(const Res16004TowerFightReward& reward);
};

}  // namespace kestal
