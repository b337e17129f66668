// The preview of a star-up: the player sees what the ticked generals would bring, and confirms that they are consumed.
#pragma once

#include "army/generals/HeroListItem.h"
#include "army/generals/StarUp.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class JinhuaTSPanel : public PopUpPanel {
public:
    /// `preview` is the general as he would be at the star that the plan reaches.
    static JinhuaTSPanel* create(const HeroListItem* row, const MsgBeanPet& preview, const StarUpPlan& plan) {
        return make<JinhuaTSPanel>(row->general, preview, plan);
    }
    bool init(const GeneralRef& general, const MsgBeanPet& preview, const StarUpPlan& asked);

private:
    void showGains(const MsgBeanPet& targetPet, const MsgBeanPet& preview);
    void buttonHandler(Widget* sender);

    StarUpPlan plan;
};

}  // namespace kestal
