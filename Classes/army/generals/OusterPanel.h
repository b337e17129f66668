// The player dismisses a general, and sees beforehand what he gets back.
#pragma once

#include "army/generals/GrowthPanel.h"

namespace kestal {

class OusterPanel : public GrowthPanel {
public:
    static OusterPanel* create(const HeroListItem* item) { return make<OusterPanel>(item); }
    bool init(const HeroListItem* item);

private:
    void show(const MsgBeanPet& pet) override;
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
