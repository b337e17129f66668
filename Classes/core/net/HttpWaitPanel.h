// The spinner that keeps the player's hands off the screen while requests are outstanding.
#pragma once

#include "scene/Node.h"

namespace kestal {

class HttpWaitPanel : public Node {
public:
    static HttpWaitPanel* create() { return make<HttpWaitPanel>(); }
    HttpWaitPanel();

    /// Counts a request in, and out. The panel is on the current screen while any is counted.
    void show();
    void hide();

private:
    void onExit() override;

    Node* touchLayer;
    Node* spinner;
    bool shown = false;
    int pending = 0;
};

}  // namespace kestal
