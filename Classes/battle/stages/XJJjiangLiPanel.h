// Shows the player what a chapter's star chest held.
#pragma once

#include "core/ui/PopUpPanel.h"
#include "core/ui/RewardCell.h"

namespace kestal {

class XJJjiangLiPanel : public PopUpPanel {
public:
    static XJJjiangLiPanel* create(const Reward& gift) { return make<XJJjiangLiPanel>(gift); }
    bool init(const Reward& gift);
};

}  // namespace kestal
