#include "render/Texture.h"

#include <SDL_image.h>
#include <zlib.h>

#include <fstream>

#include "base/Log.h"
#include "storage/Files.h"

namespace kestal {
namespace {

constexpr std::size_t sheetHeaderSize = 12;
constexpr float largestSide = 4096;

std::uint32_t bigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (in.get() & 0xff);
    return value;
}

Size jpegSize(std::istream& in) {
    constexpr std::uint32_t baselineFrame = 0xffc0, progressiveFrame = 0xffc2;
    for (in.seekg(2); in;) {
        const auto marker = bigEndian(in, 2), length = bigEndian(in, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            const float height = bigEndian(in.ignore(1), 2);
            return {static_cast<float>(bigEndian(in, 2)), height};
        }
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return {};
}

Surface inflateSheet(const std::string& path, Size size) {
    const auto content = files::readPath(path);
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!content || content->size() < sheetHeaderSize || !surface) return nullptr;
    const uLongf expected = static_cast<uLongf>(surface->pitch) * surface->h;
    uLongf length = expected;
    const int result = uncompress(static_cast<Bytef*>(surface->pixels), &length,
                                  reinterpret_cast<const Bytef*>(content->data()) + sheetHeaderSize,
                                  content->size() - sheetHeaderSize);
    return result == Z_OK && length == expected ? std::move(surface) : nullptr;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

bool Texture::init(const std::string& file) {
    path = files::find(file);
    std::ifstream in(path, std::ios::binary);
    std::string magic(4, '\0');
    in.read(magic.data(), 4);
    if (magic == "KSHT") {
        format = Format::sheet;
        pixels.width = SDL_Swap32(bigEndian(in, 4));
        pixels.height = SDL_Swap32(bigEndian(in, 4));
    } else if (magic == "\x89PNG") {
        format = Format::png;
        pixels.width = bigEndian(in.seekg(16), 4);
        pixels.height = bigEndian(in, 4);
    } else if (magic.starts_with("\xff\xd8")) {
        format = Format::jpeg;
        pixels = jpegSize(in);
    }
    return in && std::min(pixels.width, pixels.height) > 0 && std::max(pixels.width, pixels.height) <= largestSide;
}

Surface Texture::decode() const {
    // Only the decoder that the header named: guessing from the content would let a file that begins as a JPEG reach
    // the decoders of formats that the game never ships.
    Surface surface;
    if (format == Format::sheet) {
        surface = inflateSheet(path, pixels);
    } else if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        surface.reset(format == Format::png ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file));
        SDL_RWclose(file);
    }
    if (!surface) log::missing("the picture \"{}\" is broken", path);
    return surface;
}

}  // namespace kestal
