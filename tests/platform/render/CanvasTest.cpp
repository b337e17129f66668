// A frame drawn in part over the one before it comes out as the same frame drawn whole.
#include "render/Canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace kestal {
namespace {

constexpr Size scene{200, 100};

struct Square {
    Rect place;
    Color color;
    /// Drawn within a clip of its own, which splits the frame's batches.
    bool clipped = false;
};
using Frame = std::vector<Square>;

class KeptFrames : public testing::Test {
protected:
    // The window is never closed: unloading the graphics driver would make its own allocations look like leaks.
    KeptFrames() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_Window* window = SDL_CreateWindow("", 0, 0, scene.width, scene.height, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!renderer) return;
        canvas = std::make_unique<Canvas>(renderer);
        for (auto*& target : targets)
            target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 100);
    }

    void draw(const Frame& frame) {
        for (const Square& square : frame) {
            if (square.clipped) canvas->pushClip(square.place);
            canvas->fill(square.place, {}, square.color);
            if (square.clipped) canvas->popClip();
        }
    }
    /// Onto the first target, over what is there.
    PixelArea drawKept(const Frame& frame) {
        SDL_SetRenderTarget(renderer, targets[0]);
        canvas->begin(scene, true);
        draw(frame);
        const PixelArea area = canvas->changedArea();
        canvas->finishKept(area);
        return area;
    }
    /// Onto the second target, afresh.
    void drawWhole(const Frame& frame) {
        SDL_SetRenderTarget(renderer, targets[1]);
        canvas->begin(scene);
        draw(frame);
        canvas->finish();
    }
    std::vector<Uint32> pixels(int target) {
        std::vector<Uint32> read(200 * 100);
        SDL_SetRenderTarget(renderer, targets[target]);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), 200 * sizeof(Uint32));
        return read;
    }

    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;
    SDL_Texture* targets[2] = {};
};

TEST_F(KeptFrames, DrawOnlyWhereTheyDifferAndComeOutAsIfDrawnWhole) {
    if (!canvas) GTEST_SKIP() << "there is no OpenGL";
    const Color red{200, 0, 0}, clearBlue{0, 0, 200, 120}, green{0, 160, 0};
    const Frame before{{{{0, 0}, {200, 100}}, {90, 80, 60}},
                       {{{20, 20}, {30, 30}}, red},
                       {{{60, 10}, {40, 40}}, clearBlue, true},
                       {{{120, 50}, {20, 20}}, green}};
    const auto changed = [&](int index, Square square) {
        Frame frame = before;
        frame[index] = square;
        return frame;
    };
    const auto without = [&](int index) {
        Frame frame = before;
        frame.erase(frame.begin() + index);
        return frame;
    };
    Frame withMore = before;
    withMore.push_back({{{150, 10}, {10, 10}}, red});

    // Each after `before`: the frame, and the most of the window that may be drawn for it.
    const std::pair<Frame, long> cases[] = {
        {before, 0},
        {changed(1, {{{22, 20}, {30, 30}}, red}), 40 * 40},
        {changed(1, {{{20, 20}, {30, 30}}, green}), 40 * 40},
        {changed(2, {{{60, 10}, {40, 40}}, clearBlue, false}), 200 * 100},
        {changed(2, {{{64, 10}, {40, 40}}, clearBlue, true}), 50 * 50},
        {changed(3, {{{120, 50}, {20, 20}}, {0, 160, 0, 0}}), 30 * 30},
        {without(3), 30 * 30},
        {withMore, 45 * 65},
    };
    for (const auto& [frame, most] : cases) {
        drawKept(before);
        const PixelArea area = drawKept(frame);
        drawWhole(frame);
        EXPECT_TRUE(pixels(0) == pixels(1)) << "a frame that draws " << area.pixels() << " pixels";
        EXPECT_LE(area.pixels(), most);
        if (most > 0) {
            EXPECT_GT(area.pixels(), 0);
        }
        EXPECT_EQ(drawKept(frame).pixels(), 0) << "the same frame again";
    }
    canvas->forgetKept();
    EXPECT_EQ(drawKept(before).pixels(), 200 * 100);
}

}  // namespace
}  // namespace kestal
