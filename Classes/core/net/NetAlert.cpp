/*
 * Puts at most one alert over the current scene and starts the log-in over when the button of a
 * reLogin alert is tapped. The static currentAlert links the methods: show refuses to build a
 * second alert while it is set, and hide or onExit clears it.
 */
#include "core/net/NetAlert.h"

#include "core/net/GlobalHttpMessage.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Guidelines.h"

namespace kestal {
namespace {

namespace tag {
constexpr int message = 5;
constexpr int confirm = 7;
}  // namespace tag

constexpr int aboveEverything = 1000;

}  // namespace

void NetAlert::show(const std::string& text, Type type) {
    Node* screen = gameData().currentScene;
    if (currentAlert || !screen) return;
    currentAlert = make<NetAlert>(text, type);
    screen->addChild(currentAlert, aboveEverything);
}

void NetAlert::hide() {
    // Cleared before the removal, so onExit finds nothing left to clear.
    if (NetAlert* alert = std::exchange(currentAlert, nullptr)) alert->removeFromParent();
}

bool NetAlert::init(const std::string& text, Type type) {
    if (!initWithLayout("reconnect.ExportJson")) return false;
    alertType = type;
    widget<Label>(tag::message)->setText(text);
    Widget* confirm = widget(tag::confirm);
    confirm->onTap(this, &NetAlert::buttonHandler);

    // The alert is the only way on, so neither a paused battle nor the tutorial may hold it up.
    for (Node* part : {maskLayer, contentGroup, static_cast<Node*>(confirm)}) {
        part->ignoreTimeScale();
        part->setTouchPriority(Guidelines::priority - 1);
    }
    return true;
}

void NetAlert::onExit() {
    // Covers an alert that leaves with its scene instead of through hide, which would otherwise
    // still count as current.
    if (currentAlert == this) currentAlert = nullptr;
}

void NetAlert::buttonHandler(Widget*) {
    audio::playEffect(sound::click);
    hide();
    if (alertType == Type::reLogin) GlobalHttpMessage::getInstance()->reLogin();
}

}  // namespace kestal
