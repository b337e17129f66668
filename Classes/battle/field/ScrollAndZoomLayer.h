// Lets the player move a large node about: one finger pans it, two fingers or the mouse wheel zoom it, and a tap is
// reported in the node's own coordinates. The node always covers the window.
#pragma once

#include <optional>

#include "scene/Node.h"

namespace kestal {

/// What limits zooming out.
enum class ZoomType { minScale, fitWidth, fitHeight };

class ScrollAndZoomLayer : public Node {
public:
    /// The layer becomes a child of `content`, whose anchor must be its bottom-left corner.
    static ScrollAndZoomLayer* createWidthContent(Node* content) { return make<ScrollAndZoomLayer>(content); }
    bool init(Node* moved);

    void setClickHandler(std::function<void(Vec2)> handler) { clickHandler = std::move(handler); }
    void setZoomType(ZoomType type) { zoomType = type; }
    void setMinScaleOfContent(float scale);
    float getMinScaleOfContent() const;
    void setMaxScaleOfContent(float scale) { maxScale = scale; }
    float getMaxScaleOfContent() const { return maxScale; }

    /// Scales the content and puts its point `focus` on the window's point `at`, as far as the limits allow.
    void zoomTo(float scale, Vec2 focus, Vec2 at);

private:
    void touchesBegan(std::span<const Touch> touches) override;
    void touchesMoved(std::span<const Touch> touches) override;
    void touchesEnded(std::span<const Touch> touches) override;
    bool wheelTurned(Vec2 location, float notches) override;
    void pan(Vec2 step);
    void pinch(Vec2 first, Vec2 second);
    void applyFrameLimits();

    Node* content = nullptr;
    std::function<void(Vec2)> clickHandler;
    std::optional<float> pinchStartDistance;
    Vec2 pinchStartCenter;
    float minScale = 0.5f;
    float maxScale = 1.5f;
    ZoomType zoomType = ZoomType::fitHeight;
    bool isClick = true;
};

}  // namespace kestal
