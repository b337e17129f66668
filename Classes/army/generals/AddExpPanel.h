// The player feeds a general experience books of three sizes, singly or by the pile.
#pragma once

#include "army/generals/GrowthPanel.h"

namespace kestal {

class AddExpPanel : public GrowthPanel {
public:
    static AddExpPanel* create(const HeroListItem* item) { return make<AddExpPanel>(item); }
    bool init(const HeroListItem* item);

private:
    void show(const MsgBeanPet& pet) override;
    void buttonHandler(Widget* sender);

    RiseWatch lastLevel;
};

}  // namespace kestal
