// The graphics driver's copies of pictures and characters. Private to the platform layer.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "render/Texture.h"

namespace kestal {

struct DriverTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using DriverTexture = std::unique_ptr<SDL_Texture, DriverTextureDeleter>;

class TextureStore {
public:
    static constexpr int glyphPageSide = 1024;

    struct StoredGlyph {
        SDL_Texture* page = nullptr;  ///< null for a blank
        Rect source;
        Vec2 topLeft;
    };

    explicit TextureStore(SDL_Renderer* owner) : renderer(owner) {}

    /// Null when the picture is broken.
    SDL_Texture* picture(Texture& texture);
    const StoredGlyph& glyph(char32_t character, int pixelSize, int outlinePixels);

    /// Nothing handed out before may be used afterwards.
    void endFrame();

private:
    struct StoredPicture {
        Handle<Texture> texture;
        DriverTexture copy;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    /// Frees the pictures that have gone unused for longest, but none that this frame has used.
    void keepToBudget();
    StoredGlyph store(char32_t character, int pixelSize, int outlinePixels);

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, StoredPicture> pictures;
    std::size_t pictureBytes = 0;
    std::uint64_t frame = 0;

    std::unordered_map<std::uint64_t, StoredGlyph> glyphs;
    std::vector<DriverTexture> glyphPages;
    SDL_Point shelf{};
    int shelfHeight = 0;
};

}  // namespace kestal
