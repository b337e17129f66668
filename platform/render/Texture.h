// An image file. Only its size is read at first. Its pixels are decoded ahead of its first draw on a worker thread
// when there is time for that, or else by the canvas when it first draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

struct SDL_Surface;

namespace kestal {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Takes its memory straight from the system and gives it straight back, so that what a worker thread decoded leaves
/// nothing behind in that thread's share of the heap.
template <class T>
struct PageAllocator {
    using value_type = T;
    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}
    T* allocate(std::size_t count);
    void deallocate(T* memory, std::size_t count);
    bool operator==(const PageAllocator&) const = default;
};

/// Decoded pixels, in the form that the graphics driver takes without converting them. Made on any thread.
struct Pixels {
    std::vector<std::uint32_t, PageAllocator<std::uint32_t>> data;
    int width = 0;
    int height = 0;
    std::uint32_t format = 0;  ///< an SDL_PixelFormatEnum
    bool blends = false;       ///< whether the alpha channel counts
};

enum class PictureFile { sheet, png, jpeg };

class Texture : public Ref {
public:
    /// A PNG, a JPEG, or a compressed sheet: "KSHT", width and height (32 bits, little-endian), zlib of RGBA rows.
    bool init(const std::string& file);
    ~Texture() override;

    /// In pixels.
    Size size() const { return pixels; }

    /// Starts decoding the pixels on a worker thread, unless that is done or under way, or too much already waits.
    void prepare();
    /// Whether the worker's pixels wait for the first draw.
    bool isPrepared() const { return prepared != nullptr; }
    /// Whether a worker is decoding them.
    bool isUnderWay() const { return job != 0; }
    /// Told by the holders of the driver's copies, which need no pixels prepared while there is one.
    void countDriverCopy(int change) { driverCopies += change; }
    /// For pictures that many scenes to come show at once: its pixels are prepared now, and the driver's copy is
    /// made while the screen stands still and is kept, drawn or not, until `letGo`.
    void keep();
    void letGo() { kept = false; }
    bool isKept() const { return kept; }
    /// The pixels that the worker prepared, or else those decoded now: what the worker has not finished is decoded
    /// again rather than waited for. Null when the file is broken, or of a kind that only `decodeOther` reads.
    std::shared_ptr<const Pixels> takePixels();
    /// Through the picture library, for the files that `takePixels` cannot read. Null, with a line in the log, when
    /// the file is broken.
    Surface decodeOther() const;

private:
    friend struct Preparation;

    std::string path;
    Size pixels;
    PictureFile kind = PictureFile::png;
    std::uint64_t job = 0;  ///< the worker's job that will bring the pixels, if any
    int driverCopies = 0;
    bool kept = false;
    std::shared_ptr<const Pixels> prepared;
};

namespace texture {

/// On any thread. Null when the file is broken or a PNG other than of 8-bit RGBA, which only the picture library reads.
std::shared_ptr<const Pixels> decode(const std::string& path, PictureFile kind, Size size);

/// The memory that pixels being prepared, or prepared but not yet drawn, take at most. Those not drawn within a few
/// seconds are let go.
constexpr std::size_t preparedBudget = 96 << 20;
std::size_t preparedBytes();
/// The textures whose prepared pixels wait, the longest waiting first.
std::vector<Texture*> prepared();
/// Those kept, in the order they were first kept.
std::vector<Texture*> kept();

}  // namespace texture
}  // namespace kestal
