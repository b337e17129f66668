// The base of everything in a layout, and by itself a plain panel that groups other widgets.
#pragma once

#include "scene/Node.h"

namespace kestal {

enum class TouchEvent { began, moved, ended, cancelled };

/// Anchored at its bottom left; the widgets that show something are anchored at their centre.
class Widget : public Node {
public:
    static Widget* create() { return make<Widget>(); }

    /// A deep copy with the same tags and names, but without listeners, timers or children that are no widgets.
    Widget* clone() const;

    /// Whether the widget swallows the touches within its bounds. Unlike `setEnabled`, this changes nothing in its look
    /// and nothing for its children.
    bool isTouchEnabled() const { return touchMode() != TouchMode::none; }
    void setTouchEnabled(bool value) { setTouchMode(value ? TouchMode::swallowing : TouchMode::none); }

    /// Sets the widget's one listener and enables touch. A touch ends only on the widget; elsewhere it is cancelled.
    void onTouch(std::function<void(Widget*, TouchEvent)> listener);
    /// Likewise, for a listener that cares only about touches that end.
    void onTap(std::function<void(Widget*)> listener);
    template <class T, class Base>
    void onTap(T* owner, void (Base::*handler)(Widget*)) {
        onTap([weak = Weak<T>(owner), handler](Widget* sender) {
            if (weak) (weak.get()->*handler)(sender);
        });
    }

    bool isHitAt(Vec2 location) const override { return bounds().contains(fromWorld(location)); }

protected:
    /// A new widget of the same kind that shows the same.
    virtual Widget* copy() const { return create(); }
    /// A touch has ended on the widget; its listener hears of it afterwards.
    virtual void tapped() {}
    bool isPressed() const { return pressed; }

    void adjust(DrawState& state) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void report(TouchEvent event);

    std::function<void(Widget*, TouchEvent)> touchListener;
    bool pressed = false;
};

}  // namespace kestal
