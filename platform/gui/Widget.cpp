#include "gui/Widget.h"

namespace kestal {
namespace {

bool isShownAndEnabled(const Node* node) {
    return !node || (node->isVisible() && node->isEnabled() && isShownAndEnabled(node->parent()));
}

}  // namespace

Widget* Widget::clone() const {
    Widget* twin = copy();
    twin->copyLook(*this);
    for (const Node* child : children()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child)) twin->addChild(widget->clone());
    }
    return twin;
}

void Widget::onTouch(std::function<void(Widget*, TouchEvent)> listener) {
    touchListener = std::move(listener);
    setTouchEnabled(true);
}

void Widget::onTap(std::function<void(Widget*)> listener) {
    onTouch([listener = std::move(listener)](Widget* sender, TouchEvent event) {
        if (event == TouchEvent::ended) listener(sender);
    });
}

void Widget::adjust(DrawState& state) const {
    constexpr Color dimmed{190, 186, 180};
    if (!isEnabled()) state.tint = state.tint * dimmed;
}

bool Widget::touchBegan(const Touch&) {
    pressed = true;
    report(TouchEvent::began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    pressed = isHitAt(touch.location);
    report(TouchEvent::moved);
}

void Widget::touchEnded(const Touch& touch) {
    if (!isHitAt(touch.location) || !isShownAndEnabled(this) || !isTouchEnabled()) return touchCancelled(touch);
    pressed = false;
    tapped();
    report(TouchEvent::ended);
}

void Widget::touchCancelled(const Touch&) {
    pressed = false;
    report(TouchEvent::cancelled);
}

void Widget::report(TouchEvent event) {
    // A copy, since the listener may replace itself.
    if (const auto listener = touchListener) listener(this, event);
}

}  // namespace kestal
