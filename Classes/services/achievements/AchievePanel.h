// Achievements: the player follows his goals in three categories, and claims those that he has reached. The lists are
// the game state's, which the hub keeps up to date.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class AchievePanel : public PopUpPanel {
public:
    static AchievePanel* create() { return make<AchievePanel>(); }
    bool init();

    void updateShow() override;

private:
    void tabSelectedHandler(int tab);
    void tabSelectedIndex(int tab);
    void updatePoint();

    ListView* achieveList = nullptr;
    Handle<Widget> rowTemplate;
    int currentTab = 0;
};

}  // namespace kestal
