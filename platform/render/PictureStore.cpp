#include "render/PictureStore.h"

#include <algorithm>

#include "base/Log.h"
#include "base/WorkAhead.h"
#include "render/Font.h"

namespace kestal {
namespace {

constexpr std::size_t mostGlyphPages = 4;
constexpr int glyphGap = 1;
/// A picture that the worker has not finished by then is decoded on the game's thread, as is one whose rows have not
/// all reached the driver.
constexpr std::uint64_t mostFramesWaited = 20;
/// Decoded pictures go to the driver in parts of this many pixels, as far as the frame's time ahead lasts.
constexpr int pixelsAtOnce = 64 << 10;

bool counted(PictureStore::State state) {
    return state == PictureStore::State::decoding || state == PictureStore::State::decoded;
}

}  // namespace

PictureStore& PictureStore::get() {
    static auto& instance = *new PictureStore;
    return instance;
}

void PictureStore::attach(SDL_Renderer* owner) { renderer = owner; }

void PictureStore::detach(SDL_Renderer* owner) {
    if (renderer != owner) return;
    for (auto& [texture, stored] : records) {
        if (stored.state == State::onDriver || stored.state == State::broken) become(stored, State::asked);
    }
    freeGlyphs();
    renderer = nullptr;
}

PictureStore::Record* PictureStore::find(const Texture& texture) {
    const auto found = records.find(&texture);
    if (found == records.end()) return nullptr;
    if (found->second.texture) return &found->second;
    // A new picture where one that has gone was.
    become(found->second, State::asked);
    records.erase(found);
    return nullptr;
}

PictureStore::Record& PictureStore::record(Texture& texture) {
    if (Record* known = find(texture)) return *known;
    auto& stored = records[&texture];
    stored.texture = &texture;
    stored.bytes = texture.bytes();
    return stored;
}

void PictureStore::become(Record& stored, State state) {
    if (counted(stored.state)) decodedSum -= stored.bytes;
    if (counted(state)) decodedSum += stored.bytes;
    if (stored.state == State::decoding) {
        // What the worker brings is let go; if it has not begun, it never will.
        decoders.cancel(std::exchange(stored.job, 0));
    }
    if (state != State::onDriver && stored.copy) {
        stored.copy.reset();
        ++freed;
    }
    if (state != State::onDriver) stored.letGoOf = false;
    if (state != State::broken) stored.shortage.reset();
    // Last, for it may be the picture's last holder.
    if (state != State::onDriver) stored.holding = nullptr;
    if (state == State::asked) dropPixels(stored);
    stored.state = state;
}

void PictureStore::dropPixels(Record& stored) {
    // Giving back the memory of a large picture takes a while, which the game's thread need not wait for.
    if (stored.pixels) disposal.add([pixels = std::exchange(stored.pixels, nullptr)] {});
}

void PictureStore::ask(Texture& texture) {
    // No record for what the budget refuses.
    if (decodedSum + texture.bytes() > decodedBudget) return;
    startDecoding(record(texture));
}

void PictureStore::keep(Texture& texture) {
    Record& stored = record(texture);
    stored.kept = true;
    stored.letGoOf = false;
    if (stored.state == State::asked) startDecoding(stored);
}

void PictureStore::letGoOfKept() {
    for (auto& [texture, stored] : records) {
        stored.letGoOf = stored.letGoOf || (stored.kept && stored.state == State::onDriver);
        stored.kept = false;
    }
}

void PictureStore::startDecoding(Record& stored) {
    if (stored.state != State::asked || !stored.texture) return;
    if (decodedSum + stored.bytes > decodedBudget) return;
    if (failedBefore(stored)) return become(stored, State::broken);
    become(stored, State::decoding);
    stored.job = decoders.run(stored.texture->decoder(),
                              [this, key = stored.texture.get()](auto pixels) { arrive(key, std::move(pixels)); });
}

void PictureStore::arrive(const Texture* texture, Decoded decoded) {
    // Only a record that still waits for this decoding gets it: any other state cancels it, and the record with it.
    Record& stored = records.at(texture);
    stored.job = 0;
    if (!stored.texture) return;
    if (!decoded.pixels) return decoded.shortOfMemory ? starve(stored) : refuse(stored);
    become(stored, State::decoded);
    stored.pixels = std::move(decoded.pixels);
    stored.decodedAt = Clock::now();
}

bool PictureStore::failedBefore(Record& stored) {
    stored.file = texture::stamp(stored.texture->file());
    const auto found = refused.find(stored.texture->file());
    return found != refused.end() && found->second == stored.file;
}

void PictureStore::refuse(Record& stored) {
    refused[stored.texture->file()] = stored.file;
    log::missing("the picture \"{}\" is broken", stored.texture->file());
    become(stored, State::broken);
}

void PictureStore::starve(Record& stored) {
    if (!std::exchange(stored.toldShort, true)) {
        log::warning("no memory for the picture \"{}\" now; it is tried again later", stored.texture->file());
    }
    become(stored, State::broken);
    stored.shortage = Record::Shortage{freed, stillScreens, frame};
}

bool PictureStore::worthRetrying(const Record& stored) const {
    if (!stored.shortage || !stored.texture) return false;
    const auto& [freedThen, stillScreensThen, frameThen] = *stored.shortage;
    return freed != freedThen || stillScreens != stillScreensThen || frame - frameThen >= retryAfter;
}

void PictureStore::retryIfWorthIt(Record& stored) {
    if (stored.state == State::broken && worthRetrying(stored)) become(stored, State::asked);
}

SDL_Texture* PictureStore::picture(Texture& texture, bool patient) {
    Record& stored = record(texture);
    if (!std::exchange(stored.wanted, true)) stored.firstWanted = frame;
    stored.lastDrawn = frame;
    const bool mayWait = patient && frame - stored.firstWanted < mostFramesWaited;
    retryIfWorthIt(stored);
    if (stored.state == State::broken) return nullptr;
    if (stored.state != State::onDriver) {
        if (mayWait) startDecoding(stored);
        // Of many new pictures, those that the frame has no time left for wait for the next.
        const bool unfit = stored.state == State::decoded && !fitsInFrame(texture);
        if (mayWait && (stored.state == State::decoding || workAhead::isOver() || unfit)) {
            waiting = true;
            return nullptr;
        }
        startUpload(stored);
        if (stored.state == State::broken) return nullptr;
    }
    if (stored.pixels) sendRows(stored, !mayWait);
    if (stored.pixels) {
        waiting = true;
        return nullptr;
    }
    return stored.copy.get();
}

void PictureStore::startUpload(Record& stored) {
    const workAhead::Spending spending;
    const bool fromWorker = stored.state == State::decoded;
    // A copy made ahead counts as drawn in this frame, lest the budget take it back before its first draw.
    stored.lastDrawn = frame;
    if (!fromWorker && failedBefore(stored)) return become(stored, State::broken);
    Decoded decoded;
    if (fromWorker) {
        decoded.pixels = std::move(stored.pixels);
    } else {
        decoded = stored.texture->tryDecoding();
    }
    auto pixels = std::move(decoded.pixels);
    // Decoded here or by a worker, whichever came first.
    become(stored, State::asked);
    if (!renderer) return;
    if (pixels) {
        const double creating = workAhead::threadSeconds();
        stored.copy.reset(
            SDL_CreateTexture(renderer, pixels->format, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height));
        const double area = static_cast<double>(pixels->width) * pixels->height;
        // The slowest seen, so that a frame is not overrun on a good day's figure.
        if (stored.copy && area >= pixelsAtOnce) {
            creationSecondsPerPixel = std::max(creationSecondsPerPixel, (workAhead::threadSeconds() - creating) / area);
        }
        if (stored.copy) {
            SDL_SetTextureBlendMode(stored.copy.get(), pixels->blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            stored.pixels = std::move(pixels);
            stored.rowsSent = 0;
        }
    } else {
        return decoded.shortOfMemory ? starve(stored) : refuse(stored);
    }
    // The driver refuses a copy for want of memory.
    if (!stored.copy) return starve(stored);
    stored.state = State::onDriver;
    stored.holding = stored.texture.get();
    if (stored.pixels && !fromWorker) sendRows(stored, true);
}

void PictureStore::sendRows(Record& stored, bool all) {
    const Pixels& pixels = *stored.pixels;
    const int rowsAtOnce = std::max(1, static_cast<int>(pixelsAtOnce / pixels.width));
    while (stored.rowsSent < pixels.height && (all || !workAhead::isOver())) {
        const workAhead::Spending spending;
        const SDL_Rect rows{0, stored.rowsSent, pixels.width, std::min(rowsAtOnce, pixels.height - stored.rowsSent)};
        SDL_UpdateTexture(stored.copy.get(), &rows, &pixels.data[static_cast<std::size_t>(rows.y) * pixels.width],
                          pixels.width * static_cast<int>(sizeof(std::uint32_t)));
        stored.rowsSent += rows.h;
    }
    if (stored.rowsSent >= pixels.height) dropPixels(stored);
}

void PictureStore::sendAhead() {
    if (!renderer) return;
    // Nothing here adds or removes a record, so the pointers stay good throughout.
    std::vector<Record*> decoded, sending;
    for (auto& [texture, stored] : records) {
        // The kept pictures' copies, which are large, wait for a still screen unless a frame draws them.
        if (!stored.texture) continue;
        if (stored.state == State::decoded && !stored.kept) decoded.push_back(&stored);
        if (stored.state == State::onDriver && stored.pixels) sending.push_back(&stored);
    }
    std::ranges::sort(decoded, {}, &Record::decodedAt);
    for (Record* stored : decoded) {
        if (workAhead::isOver()) return;
        if (!fitsInFrame(*stored->texture)) continue;
        startUpload(*stored);
        if (stored->pixels) sending.push_back(stored);
    }
    for (Record* stored : sending) {
        if (workAhead::isOver()) return;
        sendRows(*stored, false);
    }
}

bool PictureStore::fitsInFrame(const Texture& texture) const {
    const double pixels = static_cast<double>(texture.size().width) * texture.size().height;
    if (pixels > largestCopyInFrame) return false;
    return creationSecondsPerPixel * pixels <= workAhead::secondsPerFrame - workAhead::secondsSpent() ||
           workAhead::secondsSpent() == 0;
}

void PictureStore::makeKept() {
    if (!renderer) return;
    if (std::exchange(lastStillFrame, frame) + 1 < frame || stillScreens == 0) ++stillScreens;
    // Freeing a large copy takes a frame's time, which a still screen has to spare; and the new kept copies then take
    // the place of the old rather than come on top of them.
    for (auto& [texture, stored] : records) {
        if (stored.letGoOf && stored.lastDrawn + 1 < frame) become(stored, State::asked);
    }
    freeOverBudget(true);
    for (auto& [texture, stored] : records) {
        if (!stored.kept || !stored.texture) continue;
        retryIfWorthIt(stored);
        if (stored.state == State::asked) startDecoding(stored);
        if (stored.state == State::decoded) startUpload(stored);
        if (stored.state == State::onDriver && stored.pixels) sendRows(stored, true);
    }
}

void PictureStore::endFrame() {
    sendAhead();
    letGo();
    waiting = false;
    if (glyphPages.size() > mostGlyphPages) freeGlyphs();
    ++frame;
}

void PictureStore::letGo() {
    // Pixels that will never be drawn, for their picture has gone, or that have waited too long for their first draw.
    const auto now = Clock::now();
    for (auto& [texture, stored] : records) {
        const bool expired = stored.state == State::decoded && now - stored.decodedAt > longestWait;
        if (counted(stored.state) && (!stored.texture || expired)) become(stored, State::asked);
    }
    freeOverBudget(false);
    // A record that holds nothing goes, unless it is kept or this frame waits for it: the pictures' cache still
    // knows its file.
    std::erase_if(records, [this](const auto& entry) {
        const Record& stored = entry.second;
        return stored.state == State::asked &&
               (!stored.texture || (!stored.kept && !(stored.wanted && stored.lastDrawn == frame)));
    });
}

void PictureStore::freeOverBudget(bool still) {
    // The driver's copies that have gone unused for longest, but none that the last frame drew, nor any kept.
    const std::uint64_t lastFrame = still ? frame - 1 : frame;
    std::size_t onDriver = 0;
    std::vector<std::pair<std::uint64_t, const Texture*>> stalest;
    for (const auto& [texture, stored] : records) {
        if (stored.kept || stored.state != State::onDriver) continue;
        onDriver += stored.bytes;
        if (stored.lastDrawn < lastFrame) stalest.emplace_back(stored.lastDrawn, texture);
    }
    std::ranges::sort(stalest);
    // The driver takes the longer to free a copy the larger it is, as it does to make one: a frame frees copies
    // while its time ahead lasts, and none larger than it would make, unless the driver holds twice its budget.
    for (auto candidate = stalest.begin(); onDriver > driverBudget && candidate != stalest.end(); ++candidate) {
        Record& stale = records.at(candidate->second);
        const bool large = static_cast<double>(stale.bytes / sizeof(std::uint32_t)) > largestCopyInFrame;
        if (!still && onDriver <= 2 * driverBudget && (large || workAhead::isOver())) continue;
        const workAhead::Spending spending;
        onDriver -= stale.bytes;
        become(stale, State::asked);
    }
}

PictureStore::State PictureStore::state(const Texture& texture) const {
    const auto found = records.find(&texture);
    return found == records.end() || !found->second.texture ? State::asked : found->second.state;
}

bool PictureStore::rehearseGlyph(char32_t character, int pixelSize, int outlinePixels) {
    if (glyphs.contains(glyphKey(character, pixelSize, outlinePixels))) return true;
    if (workAhead::isOver()) return false;
    glyph(character, pixelSize, outlinePixels);
    return true;
}

const PictureStore::StoredGlyph* PictureStore::glyph(char32_t character, int pixelSize, int outlinePixels,
                                                     bool patient) {
    const auto key = glyphKey(character, pixelSize, outlinePixels);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
    if (patient && workAhead::isOver()) {
        waiting = true;
        return nullptr;
    }
    const workAhead::Spending spending;
    return &(glyphs[key] = store(character, pixelSize, outlinePixels));
}

PictureStore::StoredGlyph PictureStore::store(char32_t character, int pixelSize, int outlinePixels) {
    const auto [surface, topLeft] = font::render(character, pixelSize, outlinePixels);
    if (!renderer || !surface || std::max(surface->w, surface->h) > glyphPageSide) return {};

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

void PictureStore::freeGlyphs() {
    glyphs.clear();
    glyphPages.clear();
    shelf = {};
    shelfHeight = 0;
    ++freed;
}

}  // namespace kestal
