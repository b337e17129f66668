/*
 * Turns touches and wheel turns into a scale and a position for the content node. Panning,
 * pinching and the wheel all end in the same limiting step, which holds the content's edges
 * outside the window. A touch counts as a tap until a second finger or a long step rules it out.
 */
#include "battle/field/ScrollAndZoomLayer.h"

#include "battle/field/Depth.h"
#include "scene/Director.h"

namespace kestal {
namespace {

constexpr float longestClickStep = 5;
constexpr float zoomPerNotch = 1.1f;

}  // namespace

bool ScrollAndZoomLayer::init(Node* moved) {
    content = moved;
    setTouchMode(TouchMode::multiple);
    content->addChild(this, depth::gestures);
    return true;
}

void ScrollAndZoomLayer::setMinScaleOfContent(float scale) {
    minScale = scale;
    zoomType = ZoomType::minScale;
}

float ScrollAndZoomLayer::getMinScaleOfContent() const {
    if (zoomType == ZoomType::fitWidth) return winSize().width / content->size().width;
    return zoomType == ZoomType::fitHeight ? winSize().height / content->size().height : minScale;
}

void ScrollAndZoomLayer::zoomTo(float scale, Vec2 focus, Vec2 at) {
    // The minimum is applied last and so wins if it exceeds the maximum.
    content->setScale(std::max(getMinScaleOfContent(), std::min(scale, maxScale)));
    // Focus 800 at scale 0.5 lies 400 from the content's corner, so to land on 300 the corner goes
    // to -100.
    content->setPosition(at - focus * content->scaleX());
    applyFrameLimits();
}

void ScrollAndZoomLayer::touchesBegan(std::span<const Touch> touches) { isClick = touches.size() == 1; }

void ScrollAndZoomLayer::touchesMoved(std::span<const Touch> touches) {
    if (touches.size() == 1) pan(touches[0].location - touches[0].previous);
    if (touches.size() == 2) pinch(content->fromWorld(touches[0].location), content->fromWorld(touches[1].location));
    applyFrameLimits();
}

void ScrollAndZoomLayer::touchesEnded(std::span<const Touch> touches) {
    pinchStartDistance.reset();
    if (isClick && clickHandler && !touches.empty()) clickHandler(content->fromWorld(touches[0].location));
}

bool ScrollAndZoomLayer::wheelTurned(Vec2 location, float notches) {
    zoomTo(content->scaleX() * std::pow(zoomPerNotch, notches), content->fromWorld(location), location);
    return true;
}

void ScrollAndZoomLayer::pan(Vec2 step) {
    content->setPosition(content->position() + step);
    if (step.length() > longestClickStep) isClick = false;
}

void ScrollAndZoomLayer::pinch(Vec2 first, Vec2 second) {
    const float distance = first.distanceTo(second);
    if (distance == 0) return;
    const Vec2 centre = (first + second) * 0.5f;
    if (!pinchStartDistance) {
        pinchStartDistance = distance;
        pinchStartCenter = centre;
    }
    // Distances are measured in the content's own coordinates. Fingers moving from 100 to 120
    // apart scale it by 1.2, after which they measure 100 again, so the start distance stays valid
    // for the next move.
    const float scale = content->scaleX() * (distance / *pinchStartDistance);
    if (scale < getMinScaleOfContent() || scale > maxScale) return;
    content->setScale(scale);
    content->setPosition(content->position() + centre - pinchStartCenter);
}

void ScrollAndZoomLayer::applyFrameLimits() {
    const auto limited = [this](float start, float length, float frame) {
        // Content 2000 wide at scale 0.6 covers 1200; a window of 1000 leaves 200 of slack, so the
        // corner may lie between -200 and 0.
        const float slack = length * content->scaleX() - frame;
        if (slack >= 0) return std::clamp(start, -slack, 0.f);
        content->setScale(getMinScaleOfContent());
        return 0.f;
    };
    content->setPosition({limited(content->position().x, content->size().width, winSize().width),
                          limited(content->position().y, content->size().height, winSize().height)});
}

}  // namespace kestal
