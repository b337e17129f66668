// The base of full screens: their backdrop, back key and back button, and the pop-ups that they open.
#pragma once

#include <deque>
#include <functional>

#include "core/ui/PopUpPanel.h"

namespace kestal {

class BaseUIScene : public LayoutNode {
public:
    /// From here on this is the screen that toasts, tips and the spinner appear on.
    bool init();

    /// The server's timers call these on the screen on show, once the role's stamina is up to date.
    virtual void updateResetEveryDay() {}
    virtual void updateRecoverProperty() {}

    /// The back button: to the hub.
    void onExitPanelHandler(Widget* sender);

    /// Adds the panel, with `closePanelHandler` as its exit callback. Null, as from a failed `create`, is passed on.
    template <class Panel>
    Panel* openPanel(Panel* panel) {
        return openOver(this, panel, std::bind_front(&BaseUIScene::closePanelHandler, this));
    }
    virtual void closePanelHandler(Node* panel) { panel->removeFromParent(); }

    bool prepare(bool now) override;

protected:
    /// Leaves a part of the building to a frame of the fade that brings the screen, in order, as many a frame as its
    /// time for work ahead allows. A step that returns false is asked again in the next frame, unless asked `now`.
    void prepareLater(std::function<bool(bool now)> step) { preparation.push_back(std::move(step)); }
    void prepareLater(std::function<void()> step) {
        prepareLater([step = std::move(step)](bool) {
            step();
            return true;
        });
    }

    bool initWithLayout(const std::string& file, SceneId id = SceneId::none, std::optional<int> backButtonTag = {});
    void onEnter() override;
    bool backKeyPressed() override;

    SceneId sceneId = SceneId::none;
    Image* backdrop = nullptr;

private:
    std::deque<std::function<bool(bool now)>> preparation;
};

/// A scene that holds the screen; null for none.
Node* sceneOf(BaseUIScene* screen);

/// Replaces the running scene through the usual fade.
void fadeTo(Node* scene);

}  // namespace kestal
