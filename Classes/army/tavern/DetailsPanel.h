// The general on offer in full: the player reads his attributes, bonds, troop and skills, and recruits him.
#pragma once

#include "Messages.h"
#include "core/data/UnitRecords.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class DetailsPanel : public PopUpPanel {
public:
    static DetailsPanel* create(const MsgBeanPet& pet) { return make<DetailsPanel>(pet); }
    bool init(const MsgBeanPet& pet);

private:
    void showSkills(const HeroValue* hero, const MsgBeanPet& pet);
    void buttonHandler(Widget* sender);
};

}  // namespace kestal
