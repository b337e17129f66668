// A ranked player's formation: the player sees which generals he fields where, and their power in all.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class RankFormationPanel : public PopUpPanel {
public:
    static RankFormationPanel* create(std::int64_t roleId) { return make<RankFormationPanel>(roleId); }
    bool init(std::int64_t shownRoleId);

    void updateShow() override;

private:
    void onEnter() override;
    void requestHandler(const Answer& answer);

    std::int64_t roleId = 0;
    Handle<Widget> cardTemplate;
    Res14004LevelRoleInfo roleInfo;
};

}  // namespace kestal
