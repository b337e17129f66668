// An image file. Only its size is read at first; the canvas loads its pixels when it is first drawn.
#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

struct SDL_Surface;

namespace kestal {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Texture : public Ref {
public:
    /// A PNG, a JPEG, or a compressed sheet: "KSHT", width and height (32 bits, little-endian), zlib of RGBA rows.
    bool init(const std::string& file);

    /// In pixels.
    Size size() const { return pixels; }
    /// Null, with a line in the log, when the file turns out to be broken.
    Surface decode() const;

private:
    std::string path;
    Size pixels;
    enum class Format { unknown, sheet, png, jpeg } format = Format::unknown;
};

}  // namespace kestal
