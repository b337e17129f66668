// The arena's top list: the player sees who leads the ladder.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class ArankPanel : public PopUpPanel {
public:
    static ArankPanel* create(const Res10004GetTopList& list) { return make<ArankPanel>(list); }
    bool init(const Res10004GetTopList& list);
};

}  // namespace kestal
