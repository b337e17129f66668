// An image file. Only its size is read at first; its pixels are decoded when the picture store asks for them.
#pragma once

#include <cstdint>
#include <functional>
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

/// What an image file is. It never changes once read, so any thread may decode it; what becomes of its pixels is the
/// picture store's to say (`PictureStore`).
class Texture : public Ref {
public:
    /// A PNG, a JPEG, or a compressed sheet: "KSHT", width and height (32 bits, little-endian), zlib of RGBA rows.
    bool init(const std::string& file);

    /// In pixels.
    Size size() const { return pixels; }
    /// Of its pixels, decoded.
    std::size_t bytes() const;

    /// Decodes the pixels now. Null when the file is broken, or of a kind that only `decodeOther` reads.
    std::shared_ptr<const Pixels> decode() const;
    /// The same for a worker thread, which must not touch the texture: it takes a copy of what it needs.
    std::function<std::shared_ptr<const Pixels>()> decoder() const;
    /// Through the picture library, for the files that `decode` cannot read; on the game's thread. Null, with a line
    /// in the log, when the file is broken.
    Surface decodeOther() const;

private:
    std::string path;
    Size pixels;
    PictureFile kind = PictureFile::png;
};

namespace texture {

/// On any thread. Null when the file is broken or a PNG other than of 8-bit RGBA, which only the picture library reads.
std::shared_ptr<const Pixels> decode(const std::string& path, PictureFile kind, Size size);

}  // namespace texture
}  // namespace kestal
