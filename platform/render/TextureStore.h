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
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Null when the picture is broken. A `patient` caller also gets null, and `isWaiting()` true, while the worker
    /// still decodes the picture, its pixels still go to the driver a part a frame, or the frame has no time left for
    /// a new one, for a few frames at most.
    SDL_Texture* picture(Texture& texture, bool patient = false);
    /// Whether a picture asked for in this frame was not ready.
    bool isWaiting() const { return waiting; }
    /// Null for a `patient` caller, and `isWaiting()` true, when the character is new and the frame's time for work
    /// ahead is over: with many new characters, a frame renders what it has the time for.
    const StoredGlyph* glyph(char32_t character, int pixelSize, int outlinePixels, bool patient = false);
    /// Renders the character ahead of its first draw while the frame's time for that lasts. Returns false once it is
    /// over.
    bool rehearseGlyph(char32_t character, int pixelSize, int outlinePixels);

    /// Sends the pixels that the workers have prepared, as far as the frame's time for work ahead allows; each frame
    /// ends with it.
    void sendAhead();
    /// Nothing handed out before may be used afterwards.
    void endFrame();
    /// While the screen stands still: makes and fills the driver's copies of the kept pictures whose pixels are
    /// prepared, and has those of the others prepared.
    void makeKept();
    /// Counts the times that driver textures were freed, after which a new one may have the address of an old one.
    std::uint64_t losses() const { return freed; }

private:
    struct StoredPicture {
        Handle<Texture> texture;
        DriverTexture copy;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t firstWanted = 0;
        /// Pixels of which the rows from `rowsSent` on have yet to go to the driver.
        std::shared_ptr<const Pixels> unsent;
        int rowsSent = 0;
        bool broken = false;
    };

    StoredPicture& entry(Texture& texture);
    /// Makes the driver's copy, and sends it all unless it came from the worker's pixels.
    void startUpload(StoredPicture& stored);
    /// Sends rows until none are left or, unless `all`, the frame's time for that has run out.
    void sendRows(StoredPicture& stored, bool all);
    /// Whether the driver's copy of that picture, which is made all at once, can be made ahead in this frame: when it
    /// takes no more than the time left, or in a frame that has done no other work ahead.
    bool fitsInFrame(const Texture& texture) const;
    /// Frees the pictures that have gone unused for longest, but none that this frame has used, nor any kept.
    void keepToBudget();
    StoredGlyph store(char32_t character, int pixelSize, int outlinePixels);
    static std::uint64_t glyphKey(char32_t character, int pixelSize, int outlinePixels) {
        return std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 8 | outlinePixels);
    }

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, StoredPicture> pictures;
    std::size_t pictureBytes = 0;
    std::uint64_t frame = 0;
    bool waiting = false;
    /// What making a driver texture of many pixels has taken at most, by its pixels.
    double creationSecondsPerPixel = 0;
    std::uint64_t freed = 0;

    std::unordered_map<std::uint64_t, StoredGlyph> glyphs;
    std::vector<DriverTexture> glyphPages;
    SDL_Point shelf{};
    int shelfHeight = 0;
};

}  // namespace kestal
