// Rows, one after another, in a clipped view that is dragged, flung or scrolled with the wheel.
#pragma once

#include "gui/Widget.h"

namespace kestal {

/// Rows outside the view are neither drawn nor touched.
class ListView : public Widget {
public:
    enum class Direction { vertical, horizontal };
    explicit ListView(Direction listDirection = Direction::vertical, float gapBetweenRows = 0);

    /// The row takes up the size that it has now. Null is ignored.
    void append(Widget* row);
    /// Keeps the scroll position, as far as the rows appended in the same frame allow.
    void clear();
    const std::vector<Handle<Widget>>& rows() const { return items; }

    void scrollToTop(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToBottom(float seconds = 0) { scrollTo(farthest(), seconds); }
    /// Scrolls at once, and as little as brings the row wholly into view.
    void reveal(const Node* row);

protected:
    Widget* copy() const override { return make<ListView>(direction, gap); }
    void drawOverChildren(Canvas& canvas, const DrawState& state) const override;
    bool watchesDescendants() const override { return true; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Vec2 location, float notches) override;

private:
    enum class Drag { none, undecided, scrolling, across };

    bool isVertical() const { return direction == Direction::vertical; }
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    float farthest() const { return std::max(0.f, length - lengthOf(size())); }
    /// How far a movement of the finger scrolls towards the last row.
    float forward(Vec2 movement) const { return isVertical() ? movement.y : -movement.x; }
    void place(Widget& row, float start) const;
    void setOffset(float value);
    void settle() { setOffset(offset); }
    void scrollTo(float target, float seconds);
    void measureSpeed(float elapsed);
    void glide(float elapsed);

    Direction direction;
    float gap;
    std::vector<Handle<Widget>> items;
    std::vector<float> starts;
    float length = 0;
    float offset = 0;

    Drag drag = Drag::none;
    float offsetLastFrame = 0;
    float speed = 0;
    struct {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    } glidePath;
};

}  // namespace kestal
