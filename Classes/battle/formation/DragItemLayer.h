// Carries a pale copy of a card under the finger and tells where it was dropped. It lies over the screen, and so sees
// each touch before the card that starts the drag does.
#pragma once

#include "gui/Widget.h"

namespace kestal {

class DragItemLayer : public Node {
public:
    using DropCallback = std::function<void(Node* item, Vec2 point)>;

    /// How long after a drop the screens redraw their cards, one of which is still hearing the touch end.
    static constexpr float redrawSeconds = 0.01f;

    static DragItemLayer* create() { return make<DragItemLayer>(); }
    DragItemLayer();

    /// The item follows the finger that came down last, from its first move on. It replaces one that is being carried.
    void setDragItem(Widget* item);
    void setDropCallBack(DropCallback callback) { dropCallback = std::move(callback); }

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool carries(const Touch& touch) const { return dragItem && touch.id == carryingFinger; }
    void removeDragItem();

    Handle<Widget> dragItem;
    DropCallback dropCallback;
    int latestFinger = 0;
    int carryingFinger = 0;
};

/// Calls `startDrag` whenever a touch begins on the handle.
void onGrab(Widget* handle, std::function<void()> startDrag);

}  // namespace kestal
