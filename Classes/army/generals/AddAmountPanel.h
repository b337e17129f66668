// The player enlarges a general's troop, one soldier at a time, from ten to twenty.
#pragma once

#include "army/generals/GrowthPanel.h"

namespace kestal {

class AddAmountPanel : public GrowthPanel {
public:
    static AddAmountPanel* create(const HeroListItem* item) { return make<AddAmountPanel>(item); }
    bool init(const HeroListItem* item);

private:
    void show(const MsgBeanPet& pet) override;
    void buttonHandler(Widget* sender);

    MaterialCost cost;
    RiseWatch lastCount;
};

}  // namespace kestal
