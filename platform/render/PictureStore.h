// Where every picture lives, from the first time it is asked for to the time it is let go: one record a picture, in
// one of the states below, and one place that frees them, once a frame after the draw. Only a copy with the driver
// keeps its picture alive: the pixels of one that nothing names or draws any more go at once. Also the graphics
// driver's pages of characters. On the game's thread only: the workers that decode pictures get a copy of what they
// need to read the file, and hand back the pixels through their lane. Private to the platform layer.
#pragma once

#include <SDL.h>

#include <chrono>
#include <unordered_map>
#include <vector>

#include "base/Workers.h"
#include "render/Texture.h"

namespace kestal {

struct DriverTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using DriverTexture = std::unique_ptr<SDL_Texture, DriverTextureDeleter>;

class PictureStore {
public:
    enum class State {
        asked,     ///< known, with nothing decoded
        decoding,  ///< a worker decodes its pixels
        decoded,   ///< its pixels wait for their first draw
        onDriver,  ///< the driver has its copy, whose rows may still be on their way
        broken,    ///< for what its file holds, or for want of memory (see `retryAfter`)
    };

    /// The memory that pixels being decoded, or decoded but not yet drawn, take at most. Those not drawn within
    /// `longestWait` are let go.
    static constexpr std::size_t decodedBudget = 96 << 20;
    static constexpr auto longestWait = std::chrono::seconds(5);
    /// The driver's copies that were not drawn in the last frame are let go of above this, the stalest first, as the
    /// frames have the time for it, and at once above twice this; the kept ones come on top.
    static constexpr std::size_t driverBudget = 96 << 20;
    /// The most pixels of a driver's copy that a frame makes: those of a backdrop, or of two pages of a sheet or a
    /// map. A larger picture's copy waits for a still screen if it is kept, or else for as long as its draw may wait.
    static constexpr double largestCopyInFrame = 2 << 20;
    static constexpr int glyphPageSide = 1024;
    /// A picture whose memory was refused is tried again once the store has freed a driver's copy, when the screen
    /// next stands still, or after this many frames (some three seconds of a moving screen), whichever comes first.
    /// Frames rather than seconds, so that a slow frame does not count for many.
    static constexpr std::uint64_t retryAfter = 180;

    struct StoredGlyph {
        SDL_Texture* page = nullptr;  ///< null for a blank
        Rect source;
        Vec2 topLeft;
    };

    static PictureStore& get();

    /// The canvas that draws gives its renderer, and takes it back before it goes: with it go the driver's copies.
    void attach(SDL_Renderer* renderer);
    void detach(SDL_Renderer* renderer);

    /// Has the pixels decoded ahead of the first draw, unless that is done or under way, or too much already waits.
    void ask(Texture& texture);
    /// For pictures that many scenes to come show at once: its pixels are decoded now, and the driver's copy is made
    /// while the screen stands still and is kept, drawn or not, until `letGoOfKept`.
    void keep(Texture& texture);
    /// The copies let go of, which are large, are freed while the screen stands still unless a frame draws them.
    void letGoOfKept();

    /// Null when the picture is broken. A `patient` caller also gets null, and `isWaiting()` true, while the worker
    /// still decodes the picture, its pixels still go to the driver a part a frame, or the frame has no time left for
    /// a new one or for making its copy, for a few frames at most.
    SDL_Texture* picture(Texture& texture, bool patient = false);
    /// Whether a picture or character asked for in this frame was not ready.
    bool isWaiting() const { return waiting; }
    /// Null for a `patient` caller, and `isWaiting()` true, when the character is new and the frame's time for work
    /// ahead is over: with many new characters, a frame renders what it has the time for.
    const StoredGlyph* glyph(char32_t character, int pixelSize, int outlinePixels, bool patient = false);
    /// Renders the character ahead of its first draw while the frame's time for that lasts. Returns false once it is
    /// over.
    bool rehearseGlyph(char32_t character, int pixelSize, int outlinePixels);

    /// Sends the decoded pixels to the driver, as far as the frame's time for work ahead allows.
    void sendAhead();
    /// Ends the frame that has drawn: sends ahead, and lets go of what is over its time or budget. Nothing handed out
    /// before may be used afterwards.
    void endFrame();
    /// While the screen stands still: frees the copies let go of as kept, and those over the budget, that the last
    /// frame did not draw; then makes and fills the driver's copies of the kept pictures whose pixels are decoded, and
    /// has those of the others decoded.
    void makeKept();
    /// Counts the times that driver textures were freed, after which a new one may have the address of an old one.
    std::uint64_t losses() const { return freed; }

    State state(const Texture& texture) const;
    /// Of the pictures being decoded or waiting for their first draw.
    std::size_t decodedBytes() const { return decodedSum; }

private:
    using Clock = std::chrono::steady_clock;

    struct Record {
        Weak<Texture> texture;
        /// While the driver has its copy: freeing that waits for the budget, for it makes the driver finish what it
        /// draws, and meanwhile no other picture may take this one's place.
        Handle<Texture> holding;
        std::size_t bytes = 0;  ///< of its pixels
        State state = State::asked;
        std::uint64_t job = 0;  ///< the decoding under way, whose result the lane delivers until it is cancelled
        std::optional<texture::FileStamp> file;  ///< as it was when its decoding began
        /// While decoded, and while on the driver until every row has gone there.
        std::shared_ptr<const Pixels> pixels;
        Clock::time_point decodedAt;
        DriverTexture copy;
        int rowsSent = 0;
        std::uint64_t lastDrawn = 0;
        std::uint64_t firstWanted = 0;
        bool wanted = false;  ///< drawn at least once
        bool kept = false;
        bool letGoOf = false;  ///< kept until `letGoOfKept`, and its copy with the driver since
        /// When it is broken for want of memory: what the store had done by then.
        struct Shortage {
            std::uint64_t freed = 0;
            std::uint64_t stillScreens = 0;
            std::uint64_t frame = 0;
        };
        std::optional<Shortage> shortage;
        bool toldShort = false;  ///< the log says it once
    };

    PictureStore() = default;
    /// Null when there is none, or only one of a picture that has gone.
    Record* find(const Texture& texture);
    Record& record(Texture& texture);
    /// Moves a record to another state, and keeps the count of decoded bytes.
    void become(Record& record, State state);
    /// Unless the budget is spent.
    void startDecoding(Record& record);
    void arrive(const Texture* texture, Decoded decoded);
    /// Takes the stamp of the record's file before it is decoded, and says whether a decoding of the file as it is
    /// has failed before.
    bool failedBefore(Record& record);
    /// Makes it broken, and says so, until its file changes.
    void refuse(Record& record);
    /// Makes it broken until memory may be there again.
    void starve(Record& record);
    /// Whether a picture broken for want of memory is to be decoded again: not every frame, but once the memory that
    /// it lacked may be there.
    bool worthRetrying(const Record& record) const;
    /// A picture broken for want of memory that is worth retrying goes back to being asked for.
    void retryIfWorthIt(Record& record);
    void dropPixels(Record& record);
    /// Makes the driver's copy, and sends it all unless it came from the worker's pixels.
    void startUpload(Record& record);
    /// Sends rows until none are left or, unless `all`, the frame's time for that has run out.
    void sendRows(Record& record, bool all);
    /// Whether the driver's copy of that picture, which is made all at once, can be made in this frame: one no larger
    /// than `largestCopyInFrame`, when it takes no more than the time left for work ahead or in a frame that has done
    /// no work ahead yet.
    bool fitsInFrame(const Texture& texture) const;
    /// The one place where records go.
    void letGo();
    /// Frees the driver's copies over its budget that the last frame did not draw, the stalest first: in a frame
    /// those that it has the time for, and while the screen stands still any.
    void freeOverBudget(bool still);
    void freeGlyphs();
    StoredGlyph store(char32_t character, int pixelSize, int outlinePixels);
    static std::uint64_t glyphKey(char32_t character, int pixelSize, int outlinePixels) {
        return std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 8 | outlinePixels);
    }

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Texture*, Record> records;
    std::size_t decodedSum = 0;
    std::uint64_t frame = 1;
    bool waiting = false;
    /// What making a driver texture of many pixels has taken at most, by its pixels.
    double creationSecondsPerPixel = 0;
    std::uint64_t freed = 0;
    /// Counts the still screens, each from the first frame that is still after one that was not.
    std::uint64_t stillScreens = 0;
    std::uint64_t lastStillFrame = 0;
    /// The files whose decoding failed, as they were then, by path: none of them is decoded again as it is.
    std::unordered_map<std::string, std::optional<texture::FileStamp>> refused;
    workers::Lane decoders{2};
    workers::Lane disposal{1};

    std::unordered_map<std::uint64_t, StoredGlyph> glyphs;
    std::vector<DriverTexture> glyphPages;
    SDL_Point shelf{};
    int shelfHeight = 0;
};

}  // namespace kestal
