// What nodes draw on. Quads that follow each other on one texture go to the graphics driver in a single call.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Geometry.h"

struct SDL_Renderer;

namespace kestal {

class Texture;

/// Whole pixels of a target, from its top left.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelArea&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    long pixels() const { return empty() ? 0 : long{width} * height; }
};

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();

    /// Starts a frame that shows a scene of that size as large as it fits, centred between black bars. A frame that is
    /// `kept` goes to the driver only when `finishKept` says where, which is mostly where it differs from the one
    /// before.
    void begin(Size scene, bool kept = false);
    void finish();
    /// Of a kept frame: the pixels that may differ from the kept frame before; the whole target when that is unknown.
    PixelArea changedArea();
    /// Draws the kept frame within that area of the target, and keeps it.
    void finishKept(const PixelArea& within);
    /// Lets the next kept frame change the whole target, as when what the last one left has been lost.
    void forgetKept();
    /// Between the frames of a still screen: makes the driver's copies of the pictures kept ready.
    void makeKeptPictures();

    /// Draws the `source` pixels of the texture over the rectangle `place`.
    void drawPicture(Texture& texture, const Rect& source, const Rect& place, const Transform& transform, Color tint);
    void fill(const Rect& place, const Transform& transform, Color color);
    /// Draws one line from `pen`, the left end of its baseline; its outline instead when `outline` is above 0.
    void drawText(std::u32string_view line, Vec2 pen, float fontSize, float outline, const Transform& transform,
                  Color color);
    void load(Texture& texture);

    /// Confines drawing to an area of the scene, within the confines already set.
    void pushClip(const Rect& area);
    void popClip();

    /// From points of the scene to pixels of the window, whose y runs down.
    const Transform& toPixels() const;

    /// A patient canvas leaves out the pictures that are not ready yet, for a few frames at most, rather than decode
    /// them in the middle of a frame, and says so in `Statistics::incomplete`: such a frame is not to be shown.
    void setPatient(bool patient);
    /// Runs `draw` without drawing: its pictures are only asked for ahead, and unless `characters` is false its
    /// characters rendered while this frame's time for that lasts. For a scene that is about to be shown.
    void rehearse(const std::function<void()>& draw, bool characters = true);

    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        bool incomplete = false;
    };
    /// Of the frame since `begin`.
    Statistics statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace kestal
