/*
 * Turns pictures, fills and characters into quads in window pixels and gathers neighbours that
 * share a texture and a clip into one batch. In a plain frame `flush` sends each batch to SDL; in
 * a kept frame it stores the batch in `frame`, which `changedArea` compares with `kept` and
 * `drawKept` replays within a given area. A frame runs from `begin` through the drawing calls to
 * `finish`, or to `finishKept` for a kept one. Pending vertices belong to the current texture and
 * clip, so they are flushed before either changes.
 */
#include "render/Canvas.h"

#include <cstring>

#include "render/Font.h"
#include "render/PictureStore.h"

namespace kestal {

namespace {

/// One call of the driver, as a kept frame remembers it.
struct Batch {
    // Null for plain fills. Batches are compared by this address, which means something only while
    // the store has freed no texture in between.
    SDL_Texture* texture;
    SDL_Rect clip;
    // An index into the frame's vertices rather than a pointer, since that vector moves as it
    // grows.
    int firstVertex;
    int vertexCount;
};

/// What a kept frame sent to the driver.
struct Frame {
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    SDL_Point output{};
    std::uint64_t texturesLost = 0;

    // Keeps the memory of both vectors for the next frame; `begin` overwrites the other two
    // fields.
    void clear() {
        batches.clear();
        vertices.clear();
    }
};

}  // namespace

// The working state behind a canvas: pending quads, clip stack, and the two frames that are
// compared. It attaches the renderer to the shared picture store for as long as it lives.
struct Canvas::State {
    explicit State(SDL_Renderer* owner) : renderer(owner) { store.attach(owner); }
    ~State() { store.detach(renderer); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void sendBatch(SDL_Texture* texture, const SDL_Vertex* first, int count);
    /// The pixels in which this frame and the one kept before may differ; empty when they cannot.
    SDL_Rect changedArea() const;
    void drawKept(const SDL_Rect& area);

    SDL_Texture* driverTexture(Texture& texture);
    bool shows(const Rect& place, const Transform& toPixels) const {
        return toPixels.apply(place).touches(clips.back());
    }
    /// `share` is the part of the texture, in fractions of its size, counted from its top left.
    void addQuad(SDL_Texture* texture, const Rect& share, const Rect& place, const Transform& toPixels, Color color);
    void flush();
    void applyClip();

    SDL_Renderer* renderer;
    PictureStore& store = PictureStore::get();
    Transform view;
    // The last is in force. The first is the scene itself, set by `begin`, and each later one is
    // already cut to the one below it.
    std::vector<Rect> clips;  ///< in pixels
    // The texture of the pending vertices; null stands for fills.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    // Only grows, and serves every batch, because its numbers count from a batch's first vertex.
    std::vector<int> indices;
    // Spares the store a lookup when the same texture is drawn several times in a row.
    std::pair<Texture*, SDL_Texture*> lastLookedUp;
    Statistics statistics;
    bool patient = false;
    bool rehearsing = false;
    // Set once the store declines to render another character; `drawText` then does nothing more
    // in this rehearsal.
    bool rehearsalOver = false;

    bool keeping = false;
    SDL_Rect clip{};  ///< of the batches to come in a kept frame
    Frame frame;
    Frame kept;
    // Whether `kept` may serve for comparison; false until a first complete frame has been kept.
    bool keptValid = false;
};

namespace {

// A source 64 wide at x 32 of a texture 256 wide gives a left of 0.125 and a width of 0.25.
Rect shareOf(const Rect& source, Size whole) {
    return {{source.left() / whole.width, source.origin.y / whole.height},
            {source.size.width / whole.width, source.size.height / whole.height}};
}

}  // namespace

// A null result is remembered too, so a picture that is not ready is not asked for again by the
// draws right after it.
SDL_Texture* Canvas::State::driverTexture(Texture& texture) {
    if (lastLookedUp.first != &texture) lastLookedUp = {&texture, store.picture(texture, patient)};
    return lastLookedUp.second;
}

// Adds four corners in the order top left, top right, bottom right, bottom left, on which the
// indices in `sendBatch` rely. The top of `place` gets the smaller v, because y runs up in the
// scene while textures count from their top.
void Canvas::State::addQuad(SDL_Texture* texture, const Rect& share, const Rect& place, const Transform& toPixels,
                            Color color) {
    // Must come before the new texture is noted, since `flush` files the pending quads under the
    // old one.
    if (texture != batchTexture) flush();
    batchTexture = texture;
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 pixel = toPixels.apply(Vec2{x, y});
        vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {u, v}});
    };
    // SDL refuses a geometry call with a texture coordinate outside 0 to 1, so a slight rounding
    // error could cost the whole batch.
    const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
    const float u0 = unit(share.left()), u1 = unit(share.right()), v0 = unit(share.bottom()), v1 = unit(share.top());
    corner(place.left(), place.top(), u0, v0);
    corner(place.right(), place.top(), u1, v0);
    corner(place.right(), place.bottom(), u1, v1);
    corner(place.left(), place.bottom(), u0, v1);
    ++statistics.quads;
}

// Each batch counts as a draw call here, even one in a kept frame that `drawKept` later skips.
void Canvas::State::flush() {
    if (vertices.empty()) return;
    const int count = static_cast<int>(vertices.size());
    if (keeping) {
        // The size before the insertion is where this batch begins, so the batch is recorded
        // before its vertices are appended.
        frame.batches.push_back({batchTexture, clip, static_cast<int>(frame.vertices.size()), count});
        frame.vertices.insert(frame.vertices.end(), vertices.begin(), vertices.end());
    } else {
        sendBatch(batchTexture, vertices.data(), count);
    }
    vertices.clear();
    ++statistics.drawCalls;
}

void Canvas::State::sendBatch(SDL_Texture* texture, const SDL_Vertex* first, int count) {
    const int indexCount = count / 4 * 6;
    // Continues the table where it ends: 12 indices cover two quads, so the next starts at vertex
    // 8. A batch of 16 vertices then adds the quads at 8 and 12 and uses 16 / 4 * 6 = 24 indices.
    for (int quad = static_cast<int>(indices.size()) / 6 * 4; quad < count; quad += 4) {
        indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
    SDL_RenderGeometry(renderer, texture, first, count, indices.data(), indexCount);
}

void Canvas::State::applyClip() {
    // The pending quads were drawn under the former clip and must leave with it.
    flush();
    const Rect& area = clips.back();
    // In pixels y runs down, so the rectangle's `bottom`, its smallest y, is the upper edge SDL
    // wants.
    clip = {static_cast<int>(std::lround(area.left())), static_cast<int>(std::lround(area.bottom())),
            static_cast<int>(std::lround(area.size.width)), static_cast<int>(std::lround(area.size.height))};
    // A kept frame draws nothing yet; its clip travels with each batch instead.
    if (!keeping) SDL_RenderSetClipRect(renderer, &clip);
}

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

bool sameVertices(const SDL_Vertex* a, const SDL_Vertex* b, int count) {
    // SDL_Vertex is floats and colour bytes without gaps, so bytes can be compared. Values that
    // are equal but differ in bytes, such as 0 and -0, merely cause a needless redraw.
    return std::memcmp(a, b, count * sizeof(SDL_Vertex)) == 0;
}

/// The smallest rectangle of whole pixels over the vertices, a pixel wider all round for the filtering of pictures.
SDL_Rect pixelsUnder(const SDL_Vertex* first, int count) {
    // The first vertex seeds the bounds, so `count` must be at least 1.
    float left = first->position.x, right = left, top = first->position.y, bottom = top;
    for (const SDL_Vertex* vertex = first; vertex != first + count; ++vertex) {
        left = std::min(left, vertex->position.x);
        right = std::max(right, vertex->position.x);
        top = std::min(top, vertex->position.y);
        bottom = std::max(bottom, vertex->position.y);
    }
    // Limited before the cast, because converting a float beyond the range of int is undefined.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
    // Corners from 10.3 to 20.6 give x = 10 - 1 = 9 and a width of 21 + 1 - 9 = 13, which covers
    // the pixels 9 to 21.
    const int x = whole(std::floor(left)) - 1, y = whole(std::floor(top)) - 1;
    return {x, y, whole(std::ceil(right)) + 1 - x, whole(std::ceil(bottom)) + 1 - y};
}

// An empty rectangle counts as nothing, so an area that starts out as zeros does not stretch to
// the target's corner.
void include(SDL_Rect& area, const SDL_Rect& more) {
    if (SDL_RectEmpty(&more)) return;
    if (SDL_RectEmpty(&area)) {
        area = more;
    } else {
        SDL_UnionRect(&area, &more, &area);
    }
}

}  // namespace

// Strips the batches that both frames share at either end, then collects the pixels under what
// remains, in its old place and its new one.
SDL_Rect Canvas::State::changedArea() const {
    const SDL_Rect whole{0, 0, frame.output.x, frame.output.y};
    // Without a valid earlier frame of the same size, or with textures freed in between, a
    // comparison proves nothing.
    if (!keptValid || kept.output.x != frame.output.x || kept.output.y != frame.output.y ||
        kept.texturesLost != frame.texturesLost) {
        return whole;
    }
    // Vertices are compared by content, not position, as the same batch may start elsewhere in the
    // other frame.
    const auto same = [](const Frame& a, const Batch& x, const Frame& b, const Batch& y) {
        return x.texture == y.texture && sameRect(x.clip, y.clip) && x.vertexCount == y.vertexCount &&
               sameVertices(&a.vertices[x.firstVertex], &b.vertices[y.firstVertex], x.vertexCount);
    };
    const auto& before = kept.batches;
    const auto& now = frame.batches;
    // What both frames share at their start and at their end is drawn alike; the rest may differ where it lies.
    std::size_t start = 0, endBefore = before.size(), endNow = now.size();
    while (start < endBefore && start < endNow && same(kept, before[start], frame, now[start])) ++start;
    // Stops at `start` so that no batch is counted at both ends: going from two equal batches to
    // one, the first pair matches and the second old batch is left as the change.
    while (endBefore > start && endNow > start && same(kept, before[endBefore - 1], frame, now[endNow - 1])) {
        --endBefore;
        --endNow;
    }
    SDL_Rect area{};
    const auto under = [](const Frame& of, const Batch& batch, int first, int count) {
        SDL_Rect pixels = pixelsUnder(&of.vertices[batch.firstVertex + first], count);
        // Nothing was drawn outside the clip. Where the two do not meet the result is empty, and
        // `include` drops it.
        SDL_IntersectRect(&pixels, &batch.clip, &pixels);
        return pixels;
    };
    // With equally many left on both sides they are compared in pairs, so one moved picture in a
    // long batch costs only its own two places.
    if (endBefore - start == endNow - start) {
        for (std::size_t i = start; i < endBefore; ++i) {
            const Batch &old = before[i], &fresh = now[i];
            if (old.texture == fresh.texture && sameRect(old.clip, fresh.clip) &&
                old.vertexCount == fresh.vertexCount) {
                // The same quads in the same order: only those that moved or changed their look differ.
                for (int first = 0; first < old.vertexCount; first += 4) {
                    if (sameVertices(&kept.vertices[old.firstVertex + first],
                                     &frame.vertices[fresh.firstVertex + first], 4)) {
                        continue;
                    }
                    // The old place has to be cleared and the new one drawn, so both belong to the
                    // area.
                    include(area, under(kept, old, first, 4));
                    include(area, under(frame, fresh, first, 4));
                }
            } else {
                include(area, under(kept, old, 0, old.vertexCount));
                include(area, under(frame, fresh, 0, fresh.vertexCount));
            }
        }
    } else {
        // Once batches were added or removed there is no telling which belong together, so all
        // that remain count.
        for (std::size_t i = start; i < endBefore; ++i) include(area, under(kept, before[i], 0, before[i].vertexCount));
        for (std::size_t i = start; i < endNow; ++i) include(area, under(frame, now[i], 0, now[i].vertexCount));
    }
    SDL_IntersectRect(&area, &whole, &area);
    return area;
}

// Expects the pending quads to be in `frame` already, as both callers of the comparison and the
// replay flush first.
void Canvas::State::drawKept(const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer, &area);
    // Blending is off so that the black replaces the old pixels; translucent quads would otherwise
    // pile up on the last frame.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
    // Fills have no texture of their own, so they blend by the renderer's mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Batch& batch : frame.batches) {
        SDL_Rect confined;
        if (!SDL_IntersectRect(&batch.clip, &area, &confined)) continue;
        // Each batch keeps its own clip but may not reach beyond the area, where the pixels of the
        // earlier frame stay valid.
        SDL_RenderSetClipRect(renderer, &confined);
        sendBatch(batch.texture, &frame.vertices[batch.firstVertex], batch.vertexCount);
    }
}

Canvas::Canvas(SDL_Renderer* renderer) : state(std::make_unique<State>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() = default;

void Canvas::begin(Size scene, bool kept) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state->renderer, &width, &height);
    const float scale = std::min(width / scene.width, height / scene.height);
    // The y axis is turned over, so the origin is the scene's lower edge. A scene of 1000 by 500
    // in a window of 1200 by 800 gets the scale 1.2 and the origin (0, 700): y 0 lands on pixel
    // 700 and y 500 on pixel 100.
    state->view = {{scale, 0},
                   {0, -scale},
                   {std::round((width - scene.width * scale) / 2), std::round((height + scene.height * scale) / 2)}};
    state->statistics = {};
    // Replaces the whole stack, so that drawing starts confined to the scene and stays off the
    // black bars.
    state->clips = {state->view.apply(Rect{{}, scene})};
    state->keeping = kept;
    if (kept) {
        state->frame.clear();
        state->frame.output = {width, height};
        state->frame.texturesLost = state->store.losses();
    } else {
        SDL_RenderSetClipRect(state->renderer, nullptr);
        SDL_SetRenderDrawColor(state->renderer, 0, 0, 0, 255);
        SDL_RenderClear(state->renderer);
    }
    // Comes after `keeping` is set, which decides whether the clip goes to SDL now or waits for
    // the batches.
    state->applyClip();
}

void Canvas::finish() {
    state->flush();
    // The driver's textures belong to the store, so no pointer to one is carried into the next
    // frame.
    state->lastLookedUp = {};
    state->batchTexture = nullptr;
    state->statistics.incomplete = state->store.isWaiting();
    state->store.endFrame();
}

// An empty result means either that nothing changed or that pictures are still missing;
// `Statistics::incomplete` tells which after `finishKept`.
PixelArea Canvas::changedArea() {
    state->flush();
    // A frame that lacks pictures still on their way is not shown, and the one before stays kept.
    if (state->store.isWaiting()) return {};
    // Unless the store has freed none since, a texture of the frame before may share its address with a new one.
    const SDL_Rect changed = state->frame.texturesLost == state->store.losses()
                                 ? state->changedArea()
                                 : SDL_Rect{0, 0, state->frame.output.x, state->frame.output.y};
    return {changed.x, changed.y, changed.w, changed.h};
}

void Canvas::finishKept(const PixelArea& within) {
    state->flush();
    // With an empty area nothing is drawn, yet a complete frame is still kept below.
    if (!within.empty()) state->drawKept({within.x, within.y, within.width, within.height});
    if (!state->store.isWaiting()) {
        // Follows the drawing, which reads `frame`. Swapping rather than copying also leaves the
        // old vectors to be refilled by the next `begin`.
        std::swap(state->frame, state->kept);
        state->keptValid = true;
    }
    state->keeping = false;
    finish();
}

void Canvas::forgetKept() { state->keptValid = false; }

void Canvas::makeKeptPictures() { state->store.makeKept(); }

void Canvas::drawPicture(Texture& texture, const Rect& source, const Rect& place, const Transform& transform,
                         Color tint) {
    // Precedes the test for visibility, so a rehearsal also asks for pictures outside the clip.
    if (state->rehearsing) return state->store.ask(texture);
    const Transform toPixels = state->view * transform;
    // Tested before the lookup, so that a picture out of view costs the store nothing.
    if (!state->shows(place, toPixels)) return;
    if (SDL_Texture* copy = state->driverTexture(texture)) {
        state->addQuad(copy, shareOf(source, texture.size()), place, toPixels, tint);
    }
}

void Canvas::fill(const Rect& place, const Transform& transform, Color color) {
    // The null texture lets fills that follow each other share one batch; the empty share then has
    // no effect.
    if (color.a > 0 && !state->rehearsing) state->addQuad(nullptr, {}, place, state->view * transform, color);
}

void Canvas::drawText(std::u32string_view line, Vec2 pen, float fontSize, float outline, const Transform& transform,
                      Color color) {
    // Characters are rendered at the window's scale, and put on whole pixels unless the text is scaled or turned.
    const float scale = state->view.xAxis.x;
    // At least one pixel, however small the text: 0.3 at scale 1 rounds to 0 and becomes 1.
    const int pixelSize = std::max(1L, std::lround(fontSize * scale));
    // A thin outline is raised to one pixel, because 0 asks for the character without an outline.
    const int outlinePixels = outline > 0 ? std::max(1L, std::lround(outline * scale)) : 0;
    const bool upright = transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
    const Transform toPixels = state->view * transform;
    constexpr Size page{PictureStore::glyphPageSide, PictureStore::glyphPageSide};

    for (const char32_t character : line) {
        // The pen moves on before any of the skips below, so characters left out still take up
        // their width.
        const Vec2 origin = std::exchange(pen, pen + Vec2{font::advance(character, fontSize), 0});
        // A generous box, as the character's real size is not known yet: at size 20 and origin
        // (100, 50) it spans x 80 to 140 and y 30 to 90.
        if (!state->shows({origin - Vec2{fontSize, fontSize}, {3 * fontSize, 3 * fontSize}}, toPixels)) continue;
        if (state->rehearsing) {
            if (state->rehearsalOver) return;
            state->rehearsalOver = !state->store.rehearseGlyph(character, pixelSize, outlinePixels);
            continue;
        }
        const auto* glyph = state->store.glyph(character, pixelSize, outlinePixels, state->patient);
        if (!glyph || !glyph->page) continue;
        // Glyphs are already rendered at the window's scale, so it is divided out again. At scale
        // 1.5, text of size 20 uses glyphs of size 30, and its axes return to length 1, one glyph
        // pixel to one window pixel.
        Transform atPen{toPixels.xAxis * (1 / scale), toPixels.yAxis * (1 / scale), toPixels.apply(origin)};
        if (upright) atPen.origin = {std::round(atPen.origin.x), std::round(atPen.origin.y)};
        // `topLeft` is the upper corner and y runs up, so the height is taken off to reach the
        // rectangle's origin.
        const Rect place{glyph->topLeft - Vec2{0, glyph->source.size.height}, glyph->source.size};
        state->addQuad(glyph->page, shareOf(glyph->source, page), place, atPen, color);
    }
}

void Canvas::setPatient(bool patient) { state->patient = patient; }

void Canvas::rehearse(const std::function<void()>& draw, bool characters) {
    state->flush();
    // The pictures that have been decoded come before the characters, which wait for no worker.
    state->store.sendAhead();
    state->rehearsing = true;
    // Without characters the rehearsal of text counts as over from the start, so `drawText`
    // returns at the first visible character.
    state->rehearsalOver = !characters;
    draw();
    state->rehearsing = false;
}

void Canvas::load(Texture& texture) {
    if (!state->rehearsing) state->driverTexture(texture);
}

void Canvas::pushClip(const Rect& area) {
    // The overlap means a nested clip can only shrink the area, never reach outside its parent.
    state->clips.push_back(state->view.apply(area).overlap(state->clips.back()));
    state->applyClip();
}

// Must match an earlier `pushClip`: the scene's own clip has to remain, since drawing reads the
// last one.
void Canvas::popClip() {
    state->clips.pop_back();
    state->applyClip();
}

const Transform& Canvas::toPixels() const { return state->view; }

Canvas::Statistics Canvas::statistics() const { return state->statistics; }

}  // namespace kestal
