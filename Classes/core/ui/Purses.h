// The role's coins and ingots in the header of a full screen.
#pragma once

#include "core/state/GameDataManager.h"
#include "gui/Label.h"

namespace kestal {

inline void showPurses(Node* view, int coinsTag, int ingotsTag) {
    view->widget<Label>(coinsTag)->setNumber(gameData().getRoleInfo()->coin());
    view->widget<Label>(ingotsTag)->setNumber(gameData().getRoleInfo()->ingot());
}

}  // namespace kestal
