// How the arena shows another player.
#pragma once

#include "Messages.h"
#include "core/ui/Screen.h"

namespace kestal {

/// The tags of the widgets that describe him.
struct RivalTags {
    int level;
    int name;
    int fightPower;
    int figure;

    void show(Node* view, const MsgBeanArenaInfo& rival) const;
};

}  // namespace kestal
