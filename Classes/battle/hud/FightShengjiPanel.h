// The role's level-up (shengji): what the new level brings, beside what he had. Any touch closes it.
#pragma once

#include "Messages.h"
#include "core/data/GrowthRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

class FightShengjiPanel : public LayoutNode {
public:
    /// The game state must still hold the role as he was. `newLevel` may be null.
    static FightShengjiPanel* create(const MsgBeanPersion& newRole, const RoleLevelValue* newLevel) {
        return make<FightShengjiPanel>(newRole, newLevel);
    }
    bool init(const MsgBeanPersion& newRole, const RoleLevelValue* newLevel);

private:
    bool touchBegan(const Touch& touch) override;
    void onExit() override;
};

}  // namespace kestal
