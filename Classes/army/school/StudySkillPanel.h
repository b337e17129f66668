// Training one of the role's skills: the player sees what the next level costs and raises it, as often as he can pay.
#pragma once

#include "army/shared/MaterialCost.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class RoleSkill;

class StudySkillPanel : public PopUpPanel {
public:
    static StudySkillPanel* create(SkillValue* skill) { return make<StudySkillPanel>(skill); }
    bool init(SkillValue* record);

    void updateShow() override;

private:
    void showEffect(const RoleSkill& learnt);
    void buttonHandler(Widget* sender);

    Handle<SkillValue> skill;
    MaterialCost cost;
};

}  // namespace kestal
