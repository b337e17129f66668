#include "render/TextureStore.h"

#include "render/Font.h"

namespace kestal {
namespace {

constexpr std::size_t pictureBudget = 96 << 20;
constexpr std::size_t mostGlyphPages = 4;
constexpr int glyphGap = 1;

}  // namespace

SDL_Texture* TextureStore::picture(Texture& texture) {
    auto& stored = pictures[&texture];
    stored.lastUsed = frame;
    if (!stored.texture) {
        stored.texture = &texture;
        stored.bytes = sizeof(Uint32) * static_cast<std::size_t>(texture.size().width * texture.size().height);
        pictureBytes += stored.bytes;
        keepToBudget();
        if (const Surface surface = texture.decode())
            stored.copy.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    }
    return stored.copy.get();
}

void TextureStore::keepToBudget() {
    while (pictureBytes > pictureBudget) {
        const auto stalest =
            std::ranges::min_element(pictures, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (stalest->second.lastUsed == frame) return;
        pictureBytes -= stalest->second.bytes;
        pictures.erase(stalest);
    }
}

const TextureStore::StoredGlyph& TextureStore::glyph(char32_t character, int pixelSize, int outlinePixels) {
    const auto key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 8 | outlinePixels);
    const auto [found, isNew] = glyphs.try_emplace(key);
    if (isNew) found->second = store(character, pixelSize, outlinePixels);
    return found->second;
}

TextureStore::StoredGlyph TextureStore::store(char32_t character, int pixelSize, int outlinePixels) {
    const auto [surface, topLeft] = font::render(character, pixelSize, outlinePixels);
    if (!surface || std::max(surface->w, surface->h) > glyphPageSide) return {};

    if (shelf.x + surface->w > glyphPageSide) shelf = {0, shelf.y + std::exchange(shelfHeight, 0) + glyphGap};
    if (glyphPages.empty() || shelf.y + surface->h > glyphPageSide) {
        SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              glyphPageSide, glyphPageSide);
        const std::vector<Uint32> clearWhite(glyphPageSide * glyphPageSide, 0x00ffffff);
        SDL_UpdateTexture(page, nullptr, clearWhite.data(), glyphPageSide * sizeof(Uint32));
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        glyphPages.emplace_back(page);
        shelf = {};
        shelfHeight = 0;
    }
    const SDL_Rect place{shelf.x, shelf.y, surface->w, surface->h};
    SDL_UpdateTexture(glyphPages.back().get(), &place, surface->pixels, surface->pitch);
    shelf.x += surface->w + glyphGap;
    shelfHeight = std::max(shelfHeight, surface->h);
    return {glyphPages.back().get(), {Vec2(place.x, place.y), Size(place.w, place.h)}, topLeft};
}

void TextureStore::endFrame() {
    if (glyphPages.size() > mostGlyphPages) {
        glyphs.clear();
        glyphPages.clear();
    }
    ++frame;
}

}  // namespace kestal
