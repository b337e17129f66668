// An activity that is only a notice: the player reads its text over the activity list.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class SimpleHuoDongInfoPanel : public PopUpPanel {
public:
    static SimpleHuoDongInfoPanel* create(const MsgBeanActivityUIInfo& info) {
        return make<SimpleHuoDongInfoPanel>(info);
    }
    bool init(const MsgBeanActivityUIInfo& info);
};

}  // namespace kestal
