// The player raises one of a general's two skills, and sees what the next level does.
#pragma once

#include "army/generals/GrowthPanel.h"

namespace kestal {

class SkillUpPanel : public GrowthPanel {
public:
    static SkillUpPanel* create(SkillValue* skill, const HeroListItem* item) { return make<SkillUpPanel>(skill, item); }
    bool init(SkillValue* raised, const HeroListItem* item);

private:
    void show(const MsgBeanPet& pet) override;
    void buttonHandler(Widget* sender);

    Handle<SkillValue> skill;
    MaterialCost cost;
    bool suppressEffect = true;  ///< the next redraw does not follow a raise
};

}  // namespace kestal
