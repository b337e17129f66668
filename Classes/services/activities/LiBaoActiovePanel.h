// Gift codes: the player types one and sends it. The hub gets the answer and shows the prize.
#pragma once

#include "core/ui/PopUpPanel.h"
#include "gui/TextField.h"

namespace kestal {

class LiBaoActiovePanel : public PopUpPanel {
public:
    static LiBaoActiovePanel* create() { return make<LiBaoActiovePanel>(); }
    bool init();

private:
    void createCodeBox();
    void buttonHandler(Widget* sender);
    void closeHandler(Widget* sender);

    Image* codeFrame = nullptr;
    EditBox* codeBox = nullptr;
};

}  // namespace kestal
