// The base of pop-ups that ask one question: either button closes them, and one of the two acts first.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class ConfirmPanel : public PopUpPanel {
protected:
    bool initWithButtons(const std::string& file, int confirmTag, int closeTag) {
        if (!initWithLayout(file, PanelId::none, closeTag)) return false;
        wire({confirmTag}, &ConfirmPanel::confirmHandler);
        return true;
    }
    virtual void confirm() = 0;

private:
    void confirmHandler(Widget* sender) {
        confirm();
        onClosePanelHandler(sender);
    }
};

}  // namespace kestal
