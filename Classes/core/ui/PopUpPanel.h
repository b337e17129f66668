// The base of pop-up panels, which slide up over a darkened screen and keep every touch from it.
#pragma once

#include "core/ui/Screen.h"
#include "core/ui/ScreenIds.h"
#include "scene/Sprite.h"

namespace kestal {

/// Black over the whole window; swallows every touch.
class NoTouchLayer : public ColorLayer {
public:
    static NoTouchLayer* create() { return make<NoTouchLayer>(); }
    NoTouchLayer() { setTouchMode(TouchMode::swallowing); }
};

/// A panel never removes itself: its opener does, in the exit callback.
class PopUpPanel : public LayoutNode {
public:
    using ExitCallback = std::function<void(Node* panel)>;

    void setExitCallBack(ExitCallback callback) { exitCallback = std::move(callback); }
    virtual void updateShow() {}

    /// The close button, or any button that closes the panel: slides it out, then calls the exit callback.
    void onClosePanelHandler(Widget* sender);
    bool isClosing() const { return closing; }

protected:
    bool initWithLayout(const std::string& file, PanelId id = PanelId::none, std::optional<int> closeButtonTag = {});
    void onEnter() override;
    /// The two halves of the animation alone, without the sound and the tutorial.
    void slideIn();
    void slideOut();
    void exitPanel();

    PanelId panelId = PanelId::none;
    Node* maskLayer = nullptr;
    Node* contentGroup = nullptr;

private:
    ExitCallback exitCallback;
    bool closing = false;
};

/// Adds the panel to `opener`. Without an exit callback it is simply removed when it has closed.
template <class Panel>
Panel* openOver(Node* opener, Panel* panel, PopUpPanel::ExitCallback onExit = {}) {
    if (!panel || !opener) return nullptr;
    panel->setExitCallBack(std::move(onExit));
    opener->addChild(panel);
    return panel;
}

}  // namespace kestal
