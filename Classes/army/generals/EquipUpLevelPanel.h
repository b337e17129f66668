// The player strengthens a worn piece of equipment, by one level or as far as his materials and coins go.
#pragma once

#include "army/generals/GrowthPanel.h"
#include "army/generals/Piece.h"

namespace kestal {

class EquipUpLevelPanel : public PopUpPanel {
public:
    static EquipUpLevelPanel* create(const Piece& worn) { return make<EquipUpLevelPanel>(worn); }
    bool init(const Piece& worn);

    void updateShow() override;

private:
    void buttonHandler(Widget* sender);

    Piece piece;
    MaterialCost cost;
    RiseWatch lastLevel;
};

}  // namespace kestal
