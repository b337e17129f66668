/*
 * Shows short messages on the current screen, each as a cell of its own made from two cloned
 * templates. A cell waits, then rises while it fades, and finally removes itself, so several can
 * be on show at once.
 */
#include "core/ui/GlobalMessage.h"

#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr int image = 4;
constexpr int label = 5;
}  // namespace tag

constexpr auto layoutFile = "message.ExportJson";
constexpr float heightShare = 0.7f;
constexpr float staySeconds = 3;
constexpr float riseSeconds = 0.5f;
constexpr Vec2 rise{0, 80};
constexpr int fadePerFrame = 10;

}  // namespace

GlobalMessage* GlobalMessage::getInstance() {
    static auto* instance = new GlobalMessage;
    return instance;
}

GlobalMessage::GlobalMessage() {
    Widget* layout = loadLayout(layoutFile);
    labelTemplate = park(layout->widget<Label>(tag::label));
    imageTemplate = park(layout->widget(tag::image));
    imageTemplate->setTouchEnabled(false);
}

void GlobalMessage::showMessage(const std::string& text) {
    Node* targetScene = gameData().currentScene;
    // With no screen to carry it, the message is dropped and not kept for later.
    if (!targetScene) return;
    const GlobalMessage* self = getInstance();
    auto* cell =
        MessageCell::create(self->imageTemplate->clone(), static_cast<Label*>(self->labelTemplate->clone()), text);
    // On a design size of 960 by 640 the cell goes to (480, 448).
    cell->setPosition({gameData().designSize.width / 2, gameData().designSize.height * heightShare});
    targetScene->addChild(cell);
}

MessageCell::MessageCell(Widget* image, Label* textLabel, const std::string& text) : label(textLabel) {
    setName(layoutFile);
    label->setText(text);
    for (Widget* part : {image, static_cast<Widget*>(label)}) {
        // Both parts sit at the cell's origin, so placing or moving the cell carries them
        // together.
        part->setPosition({});
        addChild(part);
    }
}

void MessageCell::onEnter() { after(staySeconds, &MessageCell::startRemove); }

void MessageCell::startRemove() {
    everyFrame(&MessageCell::update);
    run(act::sequence({act::moveBy(riseSeconds, rise), act::removeSelf()}));
}

// Counts frames, while the rise counts seconds: at 60 frames a second, the half second takes off
// 30 * 10 = 300.
void MessageCell::update() { setOpacity(opacity() - fadePerFrame); }

}  // namespace kestal
