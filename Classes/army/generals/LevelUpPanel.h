// The player raises the level of a general's soldiers, by one or as far as his coins go.
#pragma once

#include "army/generals/GrowthPanel.h"

namespace kestal {

class LevelUpPanel : public GrowthPanel {
public:
    static LevelUpPanel* create(const HeroListItem* item) { return make<LevelUpPanel>(item); }
    bool init(const HeroListItem* item);

private:
    void show(const MsgBeanPet& pet) override;
    void buttonHandler(Widget* sender);

    RiseWatch lastLevel;
};

}  // namespace kestal
