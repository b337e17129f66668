/*
 * Keeps the graphics driver's copies of pictures and glyphs and spreads the making of them over
 * frames. `picture` and `glyph` give null and set `waiting` when a patient caller should ask again
 * in a later frame. A picture's copy is created by `startUpload` and filled by `sendRows`, in
 * parts if need be, and is handed out only when complete. `endFrame` spends what time is left on
 * pictures not yet drawn, then advances the frame number by which waiting and staleness are
 * measured. Pictures are dropped one by one to keep to a budget, glyph pages all together.
 */
#include "render/TextureStore.h"

#include <algorithm>
#include <limits>

#include "base/WorkAhead.h"
#include "render/Font.h"

namespace kestal {
namespace {

// 100663296 bytes: enough for one picture of 4096 by 4096 pixels, which takes 67108864, but not
// for two.
constexpr std::size_t pictureBudget = 96 << 20;
constexpr std::size_t mostGlyphPages = 4;
constexpr int glyphGap = 1;
/// A picture that the worker has not finished by then is decoded on the game's thread, as is one whose rows have not
/// all reached the driver.
constexpr std::uint64_t mostFramesWaited = 20;
// As the greatest number there is, it also ranks kept pictures behind all others in
// `keepToBudget`.
constexpr auto notYet = std::numeric_limits<std::uint64_t>::max();
/// Prepared pictures go to the driver in parts of this many pixels, as far as the frame's time ahead lasts.
constexpr int pixelsAtOnce = 64 << 10;

}  // namespace

SDL_Texture* TextureStore::picture(Texture& texture, bool patient) {
    StoredPicture& stored = entry(texture);
    // The wait is counted from the first time the picture is asked for here, not from when
    // `sendAhead` or `makeKept` made its entry.
    if (stored.firstWanted == notYet) stored.firstWanted = frame;
    // A picture first wanted in frame 100 may wait up to frame 119; in frame 120 it is decoded and
    // sent whole, whatever time that takes.
    const bool mayWait = patient && frame - stored.firstWanted < mostFramesWaited;
    if (!stored.copy && !stored.broken) {
        if (mayWait && !texture.isPrepared()) texture.prepare();
        // Of many new pictures, those that the frame has no time left for wait for the next.
        if (mayWait && (texture.isUnderWay() || workAhead::isOver())) {
            waiting = true;
            return nullptr;
        }
        startUpload(stored);
    }
    if (stored.unsent) sendRows(stored, !mayWait);
    // A copy with rows missing is not handed out, for it would show undefined pixels.
    if (stored.unsent) {
        waiting = true;
        return nullptr;
    }
    // Null for a broken picture, without `waiting` being set for it: asking again would not help.
    return stored.copy.get();
}

TextureStore::StoredPicture& TextureStore::entry(Texture& texture) {
    auto& stored = pictures[&texture];
    // Has to be set before `keepToBudget` runs, which spares what was used in this frame.
    // Otherwise it might drop the very entry that is returned.
    stored.lastUsed = frame;
    if (!stored.texture) {
        stored.texture = &texture;
        stored.firstWanted = notYet;
        stored.bytes = sizeof(Uint32) * static_cast<std::size_t>(texture.size().width * texture.size().height);
        // Counted from here on, before there is a copy and even if there never is one.
        pictureBytes += stored.bytes;
        keepToBudget();
    }
    return stored;
}

void TextureStore::startUpload(StoredPicture& stored) {
    const workAhead::Spending spending;
    // Decides how the rows go: what the worker prepared can be sent in parts, while a picture
    // decoded just now on this thread is sent whole.
    const bool fromWorker = stored.texture->isPrepared();
    if (const auto pixels = stored.texture->takePixels()) {
        const double creating = workAhead::threadSeconds();
        stored.copy.reset(
            SDL_CreateTexture(renderer, pixels->format, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height));
        // Pictures below 65536 pixels are not measured, since the fixed cost of creating any
        // texture would weigh too much on each of their pixels.
        const double area = static_cast<double>(pixels->width) * pixels->height;
        // The slowest seen, so that a frame is not overrun on a good day's figure.
        if (stored.copy && area >= pixelsAtOnce) {
            creationSecondsPerPixel = std::max(creationSecondsPerPixel, (workAhead::threadSeconds() - creating) / area);
        }
        if (stored.copy) {
            SDL_SetTextureBlendMode(stored.copy.get(), pixels->blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // Holds on to the decoded pixels until `sendRows` has passed on the last row.
            stored.unsent = pixels;
            stored.rowsSent = 0;
            if (!fromWorker) sendRows(stored, true);
        }
    } else if (const Surface surface = stored.texture->decodeOther()) {
        stored.copy.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    }
    // Stays set as long as the entry lives, so the file is not decoded anew in every frame.
    stored.broken = !stored.copy;
    // Matched by the -1 in `keepToBudget` or in the destructor, so every way of dropping a copy
    // has to count it down.
    if (stored.copy) stored.texture->countDriverCopy(1);
}

void TextureStore::sendRows(StoredPicture& stored, bool all) {
    const Pixels& pixels = *stored.unsent;
    // At a width of 1024 these are 64 rows, so a picture 100 rows high goes in parts of 64 and 36.
    const int rowsAtOnce = std::max(1, static_cast<int>(pixelsAtOnce / pixels.width));
    while (stored.rowsSent < pixels.height && (all || !workAhead::isOver())) {
        const workAhead::Spending spending;
        const SDL_Rect rows{0, stored.rowsSent, pixels.width, std::min(rowsAtOnce, pixels.height - stored.rowsSent)};
        SDL_UpdateTexture(stored.copy.get(), &rows, &pixels.data[static_cast<std::size_t>(rows.y) * pixels.width],
                          pixels.width * static_cast<int>(sizeof(std::uint32_t)));
        stored.rowsSent += rows.h;
    }
    // Marks the copy as complete. It comes last because `pixels` refers to what `unsent` holds.
    if (stored.rowsSent >= pixels.height) stored.unsent = nullptr;
}

void TextureStore::sendAhead() {
    for (Texture* texture : texture::prepared()) {
        if (workAhead::isOver()) return;
        // Their copies, which are large, wait for a still screen unless a frame draws them.
        if (texture->isKept()) continue;
        StoredPicture& stored = entry(*texture);
        if (!stored.copy && !stored.broken) {
            // Passed over rather than ending the loop, for a smaller picture further on may still
            // fit.
            if (!fitsInFrame(*texture)) continue;
            startUpload(stored);
        }
        if (stored.unsent) sendRows(stored, false);
    }
    // Goes on with copies that were begun earlier, even if they are no longer listed as prepared.
    // It does not call `entry`, which could erase from the map being walked.
    for (auto& [texture, stored] : pictures) {
        if (workAhead::isOver()) return;
        if (stored.unsent) sendRows(stored, false);
    }
}

bool TextureStore::fitsInFrame(const Texture& texture) const {
    // At 4 nanoseconds a pixel, a picture of 2000 by 2000 is expected to take 16 milliseconds. One
    // too slow for any frame would never pass the first test, so it goes when nothing has been
    // spent yet.
    const double seconds = creationSecondsPerPixel * texture.size().width * texture.size().height;
    return seconds <= workAhead::secondsPerFrame - workAhead::secondsSpent() || workAhead::secondsSpent() == 0;
}

// Pays no heed to the frame's time: each prepared picture is sent whole. Those not yet prepared
// are only asked for, so it takes a later call to finish them.
void TextureStore::makeKept() {
    for (Texture* texture : texture::kept()) {
        StoredPicture& stored = entry(*texture);
        if (!stored.copy && !stored.broken) {
            if (!texture->isPrepared()) {
                texture->prepare();
                continue;
            }
            startUpload(stored);
        }
        if (stored.unsent) sendRows(stored, true);
    }
}

void TextureStore::keepToBudget() {
    // The kept pictures come on top of the budget.
    std::size_t keptBytes = 0;
    for (const Texture* texture : texture::kept()) {
        if (const auto stored = pictures.find(texture); stored != pictures.end()) keptBytes += stored->second.bytes;
    }
    while (pictureBytes > pictureBudget + keptBytes) {
        // There is an entry to find, since `pictureBytes` above zero means that the map is not
        // empty.
        const auto stalest = std::ranges::min_element(pictures, {}, [](const auto& entry) {
            return entry.second.texture->isKept() ? notYet : entry.second.lastUsed;
        });
        // When even the stalest was used in this frame or is kept, nothing may go, and the store
        // stays above its budget for now.
        if (stalest->second.lastUsed == frame || stalest->second.texture->isKept()) return;
        pictureBytes -= stalest->second.bytes;
        if (stalest->second.copy) stalest->second.texture->countDriverCopy(-1);
        pictures.erase(stalest);
        // Goes up when stored textures may have been destroyed, here and for the glyph pages in
        // `endFrame`.
        ++freed;
    }
}

bool TextureStore::rehearseGlyph(char32_t character, int pixelSize, int outlinePixels) {
    if (glyphs.contains(glyphKey(character, pixelSize, outlinePixels))) return true;
    if (workAhead::isOver()) return false;
    glyph(character, pixelSize, outlinePixels);
    return true;
}

const TextureStore::StoredGlyph* TextureStore::glyph(char32_t character, int pixelSize, int outlinePixels,
                                                     bool patient) {
    const auto key = glyphKey(character, pixelSize, outlinePixels);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
    if (patient && workAhead::isOver()) {
        waiting = true;
        return nullptr;
    }
    const workAhead::Spending spending;
    // An empty result is stored too, so a character without an image, or one too large for a page,
    // is not rendered again.
    return &(glyphs[key] = store(character, pixelSize, outlinePixels));
}

TextureStore::StoredGlyph TextureStore::store(char32_t character, int pixelSize, int outlinePixels) {
    const auto [surface, topLeft] = font::render(character, pixelSize, outlinePixels);
    if (!surface || std::max(surface->w, surface->h) > glyphPageSide) return {};

    // Glyphs stand side by side on shelves. When one does not fit in the width, the next shelf
    // starts below the tallest so far: after a shelf at 0 with a height of 30, at 31.
    if (shelf.x + surface->w > glyphPageSide) shelf = {0, shelf.y + std::exchange(shelfHeight, 0) + glyphGap};
    if (glyphPages.empty() || shelf.y + surface->h > glyphPageSide) {
        SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              glyphPageSide, glyphPageSide);
        // Clear white rather than clear black, so that smoothing at a glyph's edge does not darken
        // it.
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

TextureStore::~TextureStore() {
    for (auto& [texture, stored] : pictures) {
        if (stored.copy) stored.texture->countDriverCopy(-1);
    }
}

// The pages are dropped only here, once the frame is drawn, because glyphs handed out during it
// point to them. A fifth page empties them all, for a shelf cannot give back the room of a single
// glyph; the glyphs go too, and `store` then starts a new page.
void TextureStore::endFrame() {
    sendAhead();
    waiting = false;
    if (glyphPages.size() > mostGlyphPages) {
        glyphs.clear();
        glyphPages.clear();
        ++freed;
    }
    ++frame;
}

}  // namespace kestal
