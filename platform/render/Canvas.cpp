#include "render/Canvas.h"

#include "render/Font.h"
#include "render/TextureStore.h"

namespace kestal {

struct Canvas::State {
    explicit State(SDL_Renderer* owner) : renderer(owner), store(owner) {}

    SDL_Texture* driverTexture(Texture& texture);
    bool shows(const Rect& place, const Transform& toPixels) const {
        return toPixels.apply(place).touches(clips.back());
    }
    /// `share` is the part of the texture, in fractions of its size, counted from its top left.
    void addQuad(SDL_Texture* texture, const Rect& share, const Rect& place, const Transform& toPixels, Color color);
    void flush();
    void applyClip();

    SDL_Renderer* renderer;
    TextureStore store;
    Transform view;
    std::vector<Rect> clips;  ///< in pixels
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::pair<Texture*, SDL_Texture*> lastLookedUp;
    Statistics statistics;
    bool patient = false;
    bool rehearsing = false;
    bool rehearsalOver = false;
};

namespace {

Rect shareOf(const Rect& source, Size whole) {
    return {{source.left() / whole.width, source.origin.y / whole.height},
            {source.size.width / whole.width, source.size.height / whole.height}};
}

}  // namespace

SDL_Texture* Canvas::State::driverTexture(Texture& texture) {
    if (lastLookedUp.first != &texture) lastLookedUp = {&texture, store.picture(texture, patient)};
    return lastLookedUp.second;
}

void Canvas::State::addQuad(SDL_Texture* texture, const Rect& share, const Rect& place, const Transform& toPixels,
                            Color color) {
    if (texture != batchTexture) flush();
    batchTexture = texture;
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 pixel = toPixels.apply(Vec2{x, y});
        vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {u, v}});
    };
    const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
    const float u0 = unit(share.left()), u1 = unit(share.right()), v0 = unit(share.bottom()), v1 = unit(share.top());
    corner(place.left(), place.top(), u0, v0);
    corner(place.right(), place.top(), u1, v0);
    corner(place.right(), place.bottom(), u1, v1);
    corner(place.left(), place.bottom(), u0, v1);
    ++statistics.quads;
}

void Canvas::State::flush() {
    if (vertices.empty()) return;
    const int count = static_cast<int>(vertices.size()), indexCount = count / 4 * 6;
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < count; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), count, indices.data(), indexCount);
    vertices.clear();
    ++statistics.drawCalls;
}

void Canvas::State::applyClip() {
    flush();
    const Rect& clip = clips.back();
    const SDL_Rect pixels(std::lround(clip.left()), std::lround(clip.bottom()), std::lround(clip.size.width),
                          std::lround(clip.size.height));
    SDL_RenderSetClipRect(renderer, &pixels);
}

Canvas::Canvas(SDL_Renderer* renderer) : state(std::make_unique<State>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() = default;

void Canvas::begin(Size scene) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(state->renderer, &width, &height);
    const float scale = std::min(width / scene.width, height / scene.height);
    state->view = {{scale, 0},
                   {0, -scale},
                   {std::round((width - scene.width * scale) / 2), std::round((height + scene.height * scale) / 2)}};
    state->statistics = {};
    state->clips = {state->view.apply(Rect{{}, scene})};
    SDL_RenderSetClipRect(state->renderer, nullptr);
    SDL_SetRenderDrawColor(state->renderer, 0, 0, 0, 255);
    SDL_RenderClear(state->renderer);
    state->applyClip();
}

void Canvas::finish() {
    state->flush();
    state->lastLookedUp = {};
    state->batchTexture = nullptr;
    state->statistics.incomplete = state->store.isWaiting();
    state->store.endFrame();
}

void Canvas::drawPicture(Texture& texture, const Rect& source, const Rect& place, const Transform& transform,
                         Color tint) {
    if (state->rehearsing) return texture.prepare();
    const Transform toPixels = state->view * transform;
    if (!state->shows(place, toPixels)) return;
    if (SDL_Texture* copy = state->driverTexture(texture)) {
        state->addQuad(copy, shareOf(source, texture.size()), place, toPixels, tint);
    }
}

void Canvas::fill(const Rect& place, const Transform& transform, Color color) {
    if (color.a > 0 && !state->rehearsing) state->addQuad(nullptr, {}, place, state->view * transform, color);
}

void Canvas::drawText(std::u32string_view line, Vec2 pen, float fontSize, float outline, const Transform& transform,
                      Color color) {
    // Characters are rendered at the window's scale, and put on whole pixels unless the text is scaled or turned.
    const float scale = state->view.xAxis.x;
    const int pixelSize = std::max(1L, std::lround(fontSize * scale));
    const int outlinePixels = outline > 0 ? std::max(1L, std::lround(outline * scale)) : 0;
    const bool upright = transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
    const Transform toPixels = state->view * transform;
    constexpr Size page{TextureStore::glyphPageSide, TextureStore::glyphPageSide};

    for (const char32_t character : line) {
        const Vec2 origin = std::exchange(pen, pen + Vec2{font::advance(character, fontSize), 0});
        if (!state->shows({origin - Vec2{fontSize, fontSize}, {3 * fontSize, 3 * fontSize}}, toPixels)) continue;
        if (state->rehearsing) {
            if (state->rehearsalOver) return;
            state->rehearsalOver = !state->store.rehearseGlyph(character, pixelSize, outlinePixels);
            continue;
        }
        const auto& glyph = state->store.glyph(character, pixelSize, outlinePixels);
        if (!glyph.page) continue;
        Transform atPen{toPixels.xAxis * (1 / scale), toPixels.yAxis * (1 / scale), toPixels.apply(origin)};
        if (upright) atPen.origin = {std::round(atPen.origin.x), std::round(atPen.origin.y)};
        const Rect place{glyph.topLeft - Vec2{0, glyph.source.size.height}, glyph.source.size};
        state->addQuad(glyph.page, shareOf(glyph.source, page), place, atPen, color);
    }
}

void Canvas::setPatient(bool patient) { state->patient = patient; }

void Canvas::rehearse(const std::function<void()>& draw) {
    state->flush();
    state->rehearsing = true;
    state->rehearsalOver = false;
    draw();
    state->rehearsing = false;
}

void Canvas::load(Texture& texture) {
    if (!state->rehearsing) state->driverTexture(texture);
}

void Canvas::pushClip(const Rect& area) {
    state->clips.push_back(state->view.apply(area).overlap(state->clips.back()));
    state->applyClip();
}

void Canvas::popClip() {
    state->clips.pop_back();
    state->applyClip();
}

const Transform& Canvas::toPixels() const { return state->view; }

Canvas::Statistics Canvas::statistics() const { return state->statistics; }

}  // namespace kestal
