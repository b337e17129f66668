// The login server's notice, which the player reads and dismisses before he picks a server.
#pragma once

#include "core/ui/PopUpPanel.h"

namespace kestal {

class GongGaoPanel : public PopUpPanel {
public:
    /// Each "#" in the text ends a line.
    static GongGaoPanel* create(const std::string& text) { return make<GongGaoPanel>(text); }
    bool init(const std::string& text);

private:
    /// Comes and goes at once, and is nothing to the tutorial.
    void onEnter() override {}
    void updateShow() override;

    std::string notice;
};

}  // namespace kestal
