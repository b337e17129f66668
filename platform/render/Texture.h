// An image file. Only its size is read at first; its pixels are decoded when the picture store asks for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

/// What a decoding gave: the pixels, or why there are none.
struct Decoded {
    std::shared_ptr<const Pixels> pixels;
    /// Whether the memory for them was not to be had, which it may be later, rather than the file being broken.
    bool shortOfMemory = false;
};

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

    /// The path of the file that was found for its name.
    const std::string& file() const { return path; }

    /// Decodes the pixels now. Null when the file is broken, or when the memory for them is not to be had.
    std::shared_ptr<const Pixels> decode() const { return tryDecoding().pixels; }
    /// The same, saying which of the two failed.
    Decoded tryDecoding() const;
    /// The same for a worker thread, which must not touch the texture: it takes a copy of what it needs.
    std::function<Decoded()> decoder() const;

private:
    std::string path;
    Size pixels;
    PictureFile kind = PictureFile::png;
};

namespace texture {

/// On any thread. No pixels when the file is broken, or when the memory for them is not to be had.
Decoded decode(const std::string& path, PictureFile kind, Size size);

/// Has the memory for pixels larger than this refused, as a process that has run short of address space is; none
/// is refused by default.
void refusePixelsAbove(std::size_t bytes);

/// What tells one content of a file from the next, as far as its size and the time it was written tell.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
};
/// None when the file is not there.
std::optional<FileStamp> stamp(const std::string& path);

}  // namespace texture
}  // namespace kestal
