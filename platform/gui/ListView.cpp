#include "gui/ListView.h"

#include "render/Canvas.h"
#include "scene/Director.h"

namespace kestal {
namespace {

constexpr float dragThreshold = 10;
constexpr float flingSeconds = 0.7f;
constexpr float wheelStep = 80;
constexpr float wheelSeconds = 0.15f;

}  // namespace

ListView::ListView(Direction listDirection, float gapBetweenRows) : direction(listDirection), gap(gapBetweenRows) {
    setClipsChildren(true);
    setTouchEnabled(true);
    ignoreTimeScale();
}

void ListView::append(Widget* row) {
    if (!row) return;
    starts.push_back(items.empty() ? 0 : length + gap);
    items.emplace_back(row);
    length = starts.back() + lengthOf(row->boundsInParent().size);
    place(*row, starts.back());
    addChild(row);
}

void ListView::clear() {
    removeAllChildren();
    items.clear();
    starts.clear();
    length = 0;
    after(0, &ListView::settle);
}

void ListView::place(Widget& row, float start) const {
    const Rect now = row.boundsInParent();
    const Vec2 corner = isVertical() ? Vec2{0, size().height - start - now.size.height + offset}
                                     : Vec2{start - offset, size().height - now.size.height};
    row.setPosition(corner + (row.position() - now.origin));
}

void ListView::setOffset(float value) {
    offset = std::clamp(value, 0.f, farthest());
    for (std::size_t i = 0; i < items.size(); ++i) place(*items[i], starts[i]);
}

void ListView::reveal(const Node* row) {
    const auto found = std::ranges::find_if(items, [&](const Widget* item) { return row->isWithin(item); });
    if (found == items.end()) return;
    const float start = starts[found - items.begin()], end = start + lengthOf((*found)->boundsInParent().size);
    scrollTo(std::min(start, std::max(offset, end - lengthOf(size()))), 0);
}

void ListView::scrollTo(float target, float seconds) {
    glidePath = {offset, target, seconds, 0};
    everyFrame(&ListView::glide);
    glide(0);
}

void ListView::glide(float elapsed) {
    glidePath.elapsed += elapsed;
    const bool arrived = glidePath.elapsed >= glidePath.seconds;
    const float left = arrived ? 0 : 1 - glidePath.elapsed / glidePath.seconds;
    setOffset(std::lerp(glidePath.to, glidePath.from, left * left * left));
    if (arrived) stopTimer(&ListView::glide);
}

bool ListView::touchBegan(const Touch&) {
    if (drag != Drag::none) return false;
    drag = Drag::undecided;
    speed = 0;
    offsetLastFrame = offset;
    stopTimer(&ListView::glide);
    everyFrame(&ListView::measureSpeed);
    return true;
}

void ListView::touchMoved(const Touch& touch) {
    const Vec2 travelled = touch.location - touch.start;
    if (drag == Drag::undecided && travelled.length() > dragThreshold) {
        // A drag across the list belongs to the row, which may be carried elsewhere.
        const bool along = (std::abs(travelled.y) > std::abs(travelled.x)) == isVertical();
        drag = along ? Drag::scrolling : Drag::across;
        if (along) Director::getInstance()->touches().cancelClaimsWithin(*this);
    }
    if (drag == Drag::scrolling) setOffset(offset + forward(fromWorld(touch.location) - fromWorld(touch.previous)));
}

void ListView::measureSpeed(float elapsed) {
    if (elapsed > 0) speed = std::lerp(speed, (offset - std::exchange(offsetLastFrame, offset)) / elapsed, 0.4f);
}

void ListView::touchEnded(const Touch& touch) {
    // The glide is a cubic, which sets out at three times its mean speed.
    if (drag == Drag::scrolling) scrollTo(offset + speed * flingSeconds / 3, flingSeconds);
    touchCancelled(touch);
}

void ListView::touchCancelled(const Touch&) {
    drag = Drag::none;
    stopTimer(&ListView::measureSpeed);
}

bool ListView::wheelTurned(Vec2, float notches) {
    const bool stillTurning = glidePath.seconds == wheelSeconds && glidePath.elapsed < wheelSeconds;
    scrollTo(std::clamp((stillTurning ? glidePath.to : offset) - notches * wheelStep, 0.f, farthest()), wheelSeconds);
    return true;
}

void ListView::drawOverChildren(Canvas& canvas, const DrawState& state) const {
    if (farthest() < 1) return;
    constexpr float thickness = 4, margin = 2, shortest = 24;
    constexpr Color bronze{140, 110, 60, 190};
    const float view = lengthOf(size()), thumb = std::max(shortest, view * view / length);
    const float start = (view - thumb) * std::min(1.f, offset / farthest());
    canvas.fill(isVertical() ? Rect{{size().width + margin, view - start - thumb}, {thickness, thumb}}
                             : Rect{{start, -margin - thickness}, {thumb, thickness}},
                state.transform, state.tint * bronze);
}

}  // namespace kestal
