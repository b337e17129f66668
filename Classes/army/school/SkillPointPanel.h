// Buying skill points: the player sees the total that the next purchase brings and its price in coins, and confirms.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class SkillPointPanel : public PopUpPanel {
public:
    static SkillPointPanel* create() { return make<SkillPointPanel>(); }
    bool init();

    void updateShow() override;

private:
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
