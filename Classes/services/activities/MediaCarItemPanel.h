// The prize that a gift code has won.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class MediaCarItemPanel : public PopUpPanel {
public:
    static MediaCarItemPanel* create(const MsgBeanItemInfo& item) { return make<MediaCarItemPanel>(item); }
    bool init(const MsgBeanItemInfo& item);
};

}  // namespace kestal
