/*
 * Lets one widget at a time follow a finger and reports where it was released. touchBegan notes
 * the finger, setDragItem ties the item to it, and the later events of other fingers are ignored.
 */
#include "battle/formation/DragItemLayer.h"

#include "scene/Director.h"

namespace kestal {
namespace {

constexpr int carriedOpacity = 120;

}  // namespace

DragItemLayer::DragItemLayer() {
    setSize(winSize());
    setTouchMode(TouchMode::sharing);
}

void DragItemLayer::setDragItem(Widget* item) {
    removeDragItem();
    dragItem = item;
    carryingFinger = latestFinger;
    for (Node* part : item->children()) part->setOpacity(carriedOpacity);
    item->setAnchor({});
    item->setTouchEnabled(false);
    // Hidden until the first move, so that a mere tap shows no copy.
    item->setVisible(false);
    addChild(item);
}

bool DragItemLayer::touchBegan(const Touch& touch) {
    latestFinger = touch.id;
    return true;
}

void DragItemLayer::touchMoved(const Touch& touch) {
    if (!carries(touch)) return;
    dragItem->setVisible(true);
    // The anchor is the lower left corner, so half the size is taken off to centre the item under
    // the finger.
    dragItem->setPosition(touch.location - dragItem->size().centre());
}

void DragItemLayer::touchEnded(const Touch& touch) {
    if (!carries(touch)) return;
    // The callback runs before the item is removed, and also after a tap without any move.
    if (dropCallback) dropCallback(dragItem, touch.location);
    removeDragItem();
}

void DragItemLayer::touchCancelled(const Touch& touch) {
    if (carries(touch)) removeDragItem();
}

void DragItemLayer::removeDragItem() {
    if (dragItem) dragItem->removeFromParent();
    dragItem = nullptr;
}

void onGrab(Widget* handle, std::function<void()> startDrag) {
    handle->onTouch([startDrag = std::move(startDrag)](Widget*, TouchEvent event) {
        if (event == TouchEvent::began) startDrag();
    });
}

}  // namespace kestal
