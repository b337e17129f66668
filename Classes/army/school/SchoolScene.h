// The school: the player looks over the five skills that he himself casts in battle, trains them, and buys the skill
// points that casting takes.
#pragma once

#include "core/data/SkillRecords.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class SchoolListItem;

class SchoolScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(create()); }
    static SchoolScene* create() { return make<SchoolScene>(); }
    bool init();

private:
    void updateValue();
    void buttonHandler(Widget* sender);
    void upLevelHandler(SchoolListItem* row);
    void requestHandler(const Answer& answer);
    void applyTraining(const res7002SkillUpdate& training);

    /// The row whose skill an answer of training redraws; none until the player touches one.
    SchoolListItem* touchedRow = nullptr;
    Weak<PopUpPanel> currentPanel;
};

}  // namespace kestal
