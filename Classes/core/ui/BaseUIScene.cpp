/*
 * Sets up the backdrop and layout of a full screen and registers it in gameData as the current
 * one. Steps queued with prepareLater are worked off by prepare, in the order in which they were
 * queued.
 */
#include "core/ui/BaseUIScene.h"

#include "base/WorkAhead.h"
#include "core/app/Scenes.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Guidelines.h"
#include "core/ui/TipsManager.h"

namespace kestal {

bool BaseUIScene::init() {
    backdrop = make<Image>(Fill("sceneBack.jpg", Fill::Mode::cover));
    backdrop->setSize(winSize());
    backdrop->setPosition(winSize().centre());
    addChild(backdrop);
    TipsManager::getInstance()->removeAllTips();
    gameData().currentScene = this;
    return true;
}

bool BaseUIScene::initWithLayout(const std::string& file, SceneId id, std::optional<int> backButtonTag) {
    if (!init()) return false;
    sceneId = id;
    layout = loadLayout(file);
    addChild(layout);
    // A layout's own backdrop covers the window, so the common one need not be drawn beneath it.
    backdrop->setVisible(!layout->findNode([](Node& node) { return node.name() == "backdrop"; }));
    if (backButtonTag) wire({*backButtonTag}, &BaseUIScene::onExitPanelHandler);
    return true;
}

// True means that steps are left and that it has to be called again. With `now`, each step runs
// once, counts as finished whatever it returns, and the queue ends empty.
bool BaseUIScene::prepare(bool now) {
    // A part at least, unless it waits for something else.
    while (!preparation.empty()) {
        bool finished = false;
        {
            // The inner block ends the life of `spending` before isOver is asked below.
            const workAhead::Spending spending;
            finished = preparation.front()(now) || now;
        }
        // The unfinished step stays at the front, so no later step can overtake it.
        if (!finished) break;
        preparation.pop_front();
        if (workAhead::isOver() && !now) break;
    }
    return !preparation.empty();
}

void BaseUIScene::onEnter() {
    gameData().currentSceneId = sceneId;
    // Comes after the id is stored, so gameData already names this screen when the check runs.
    Guidelines::check();
}

bool BaseUIScene::backKeyPressed() {
    CommonSdk::getInstance()->exitGame(true);
    return true;
}

void BaseUIScene::onExitPanelHandler(Widget* sender) {
    reportToGuide(sender);
    scenes::showHub();
    audio::playEffect(sound::cancel);
}

Node* sceneOf(BaseUIScene* screen) {
    if (!screen) return nullptr;
    auto* scene = Node::create();
    scene->addChild(screen);
    return scene;
}

void fadeTo(Node* scene) { Director::getInstance()->replaceScene(scene, scenes::fadeSeconds); }

}  // namespace kestal
