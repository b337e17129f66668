/*
 * Builds a pop-up from a mask and a content group, and slides the group in and out.
 * onClosePanelHandler() starts slideOut(), whose last action calls exitPanel(), which runs the
 * exit callback or else removes the panel. initWithLayout() must come before the panel enters,
 * because slideIn() uses both nodes.
 */
#include "core/ui/PopUpPanel.h"

#include "core/state/GameDataManager.h"
#include "core/ui/Guidelines.h"

namespace kestal {
namespace {

constexpr float slideSeconds = 0.5f;
constexpr int maskOpacity = 150;

Vec2 belowTheWindow() { return {0, -winSize().height}; }

}  // namespace

bool PopUpPanel::initWithLayout(const std::string& file, PanelId id, std::optional<int> closeButtonTag) {
    panelId = id;
    maskLayer = NoTouchLayer::create();
    maskLayer->setOpacity(maskOpacity);
    addChild(maskLayer);
    contentGroup = Node::create();
    addChild(contentGroup);
    layout = loadLayout(file);
    contentGroup->addChild(layout);
    if (closeButtonTag) wire({*closeButtonTag}, &PopUpPanel::onClosePanelHandler);
    return true;
}

void PopUpPanel::onEnter() {
    slideIn();
    Guidelines::checkPanel(panelId);
}

void PopUpPanel::onClosePanelHandler(Widget* sender) {
    // Cleared before reportToGuide(), so that a check for steps made from there no longer counts
    // this panel as open.
    gameData().currentPanelId = PanelId::none;
    audio::playEffect(sound::cancel);
    if (sender) {
        // A second touch of it while the panel slides away does nothing.
        sender->setTouchEnabled(false);
        reportToGuide(sender);
    }
    slideOut();
}

void PopUpPanel::slideIn() {
    maskLayer->setOpacity(0);
    maskLayer->run(act::fadeTo(slideSeconds, maskOpacity));
    contentGroup->setPosition(belowTheWindow());
    contentGroup->run(act::moveTo(slideSeconds, {}));
}

void PopUpPanel::slideOut() {
    closing = true;
    // A panel closed while still sliding in would otherwise have two actions working against each
    // other.
    maskLayer->stopActions();
    maskLayer->run(act::fadeOut(slideSeconds));
    contentGroup->stopActions();
    contentGroup->run(act::sequence({act::moveTo(slideSeconds, belowTheWindow()), act::call([this] { exitPanel(); })}));
}

void PopUpPanel::exitPanel() { exitCallback ? exitCallback(this) : removeFromParent(); }

}  // namespace kestal
