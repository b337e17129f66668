/*
 * Counts outstanding requests and keeps a spinner and a touch-blocking layer on the current scene
 * until the count is back at zero.
 */
#include "core/net/HttpWaitPanel.h"

#include "core/state/GameDataManager.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {
namespace {

constexpr float secondsPerTurn = 5;

}  // namespace

HttpWaitPanel::HttpWaitPanel() : touchLayer(NoTouchLayer::create()), spinner(Image::create("httpLoading.png")) {
    touchLayer->setOpacity(0);
    addChild(touchLayer);
    spinner->setPosition(winSize().centre());
    spinner->ignoreTimeScale();
    addChild(spinner);
}

void HttpWaitPanel::show() {
    // A surplus hide leaves the count below zero; the max makes the next show start at 1 again, so
    // one hide still ends it.
    pending = std::max(pending, 0) + 1;
    if (std::exchange(shown, true)) return;
    spinner->run(act::forever(act::rotateBy(secondsPerTurn, 360)));
    touchLayer->setEnabled(true);
    if (Node* screen = gameData().currentScene) screen->addChild(this);
}

void HttpWaitPanel::hide() {
    if (--pending > 0 || !shown) return;
    onExit();
    detach();
}

void HttpWaitPanel::onExit() {
    spinner->stopActions();
    touchLayer->setEnabled(false);
    shown = false;
    pending = 0;
}

}  // namespace kestal
