#include "render/Texture.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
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

template <class T>
using PageVector = std::vector<T, PageAllocator<T>>;

std::size_t bytesOf(Size size) { return sizeof(std::uint32_t) * static_cast<std::size_t>(size.width * size.height); }

std::shared_ptr<Pixels> blank(Size size, std::uint32_t format, bool blends) {
    auto pixels = std::make_shared<Pixels>();
    pixels->width = static_cast<int>(size.width);
    pixels->height = static_cast<int>(size.height);
    pixels->data.resize(static_cast<std::size_t>(pixels->width) * pixels->height);
    pixels->format = format;
    pixels->blends = blends;
    return pixels;
}

std::optional<PageVector<char>> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    PageVector<char> content(size);
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::shared_ptr<const Pixels> inflateSheet(const std::string& path, Size size) {
    const auto content = readFile(path);
    if (!content || content->size() < sheetHeaderSize) return nullptr;
    auto pixels = blank(size, SDL_PIXELFORMAT_RGBA32, true);
    const uLongf expected = bytesOf(size);
    uLongf length = expected;
    const int result = uncompress(reinterpret_cast<Bytef*>(pixels->data.data()), &length,
                                  reinterpret_cast<const Bytef*>(content->data()) + sheetHeaderSize,
                                  content->size() - sheetHeaderSize);
    return result == Z_OK && length == expected ? pixels : nullptr;
}

std::shared_ptr<const Pixels> readPng(const std::string& path, Size size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    if (image.format != PNG_FORMAT_RGBA || image.width != size.width || image.height != size.height) {
        png_image_free(&image);
        return nullptr;
    }
    auto pixels = blank(size, SDL_PIXELFORMAT_RGBA32, true);
    return png_image_finish_read(&image, nullptr, pixels->data.data(), 0, nullptr) ? pixels : nullptr;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

/// Between `setjmp` and `longjmp` nothing here has a destructor to skip.
bool readJpegRows(std::FILE* file, std::uint8_t* rgb, int width, int height) {
    jpeg_decompress_struct reader{};
    JpegError error{};
    reader.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegError*>(common->err)->escape, 1);
    };
    if (setjmp(error.escape)) {
        jpeg_destroy_decompress(&reader);
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_stdio_src(&reader, file);
    jpeg_read_header(&reader, TRUE);
    reader.out_color_space = JCS_RGB;
    reader.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&reader);
    const bool fits = reader.num_components == 3 && static_cast<int>(reader.output_width) == width &&
                      static_cast<int>(reader.output_height) == height;
    if (fits) {
        jpeg_start_decompress(&reader);
        while (reader.output_scanline < reader.output_height) {
            JSAMPROW row = rgb + static_cast<std::size_t>(reader.output_scanline) * width * 3;
            jpeg_read_scanlines(&reader, &row, 1);
        }
        jpeg_finish_decompress(&reader);
    }
    jpeg_destroy_decompress(&reader);
    return fits;
}

std::shared_ptr<const Pixels> readJpeg(const std::string& path, Size size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    PageVector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    const bool read = readJpegRows(file, rgb.data(), width, height);
    std::fclose(file);
    if (!read) return nullptr;
    // As the driver keeps an opaque picture: one pixel to 32 bits, red the highest of its colours.
    auto pixels = blank(size, SDL_PIXELFORMAT_RGB888, false);
    for (std::size_t pixel = 0; pixel < pixels->data.size(); ++pixel) {
        const std::uint8_t* colour = &rgb[3 * pixel];
        pixels->data[pixel] = 0xff000000u | std::uint32_t{colour[0]} << 16 | std::uint32_t{colour[1]} << 8 | colour[2];
    }
    return pixels;
}

}  // namespace

template <class T>
T* PageAllocator<T>::allocate(std::size_t count) {
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

template <class T>
void PageAllocator<T>::deallocate(T* memory, std::size_t count) {
    munmap(memory, count * sizeof(T));
}

template struct PageAllocator<char>;
template struct PageAllocator<std::uint8_t>;
template struct PageAllocator<std::uint32_t>;

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

bool Texture::init(const std::string& file) {
    path = files::find(file);
    std::ifstream in(path, std::ios::binary);
    std::string magic(4, '\0');
    in.read(magic.data(), 4);
    if (magic == "KSHT") {
        kind = PictureFile::sheet;
        pixels.width = SDL_Swap32(bigEndian(in, 4));
        pixels.height = SDL_Swap32(bigEndian(in, 4));
    } else if (magic == "\x89PNG") {
        pixels.width = bigEndian(in.seekg(16), 4);
        pixels.height = bigEndian(in, 4);
    } else if (magic.starts_with("\xff\xd8")) {
        kind = PictureFile::jpeg;
        pixels = jpegSize(in);
    }
    return in && std::min(pixels.width, pixels.height) > 0 && std::max(pixels.width, pixels.height) <= largestSide;
}

std::size_t Texture::bytes() const { return bytesOf(pixels); }

std::shared_ptr<const Pixels> Texture::decode() const { return texture::decode(path, kind, pixels); }

std::function<std::shared_ptr<const Pixels>()> Texture::decoder() const {
    return [path = path, kind = kind, size = pixels] { return texture::decode(path, kind, size); };
}

Surface Texture::decodeOther() const {
    // Only the decoder that the header named: guessing from the content would let a file that begins as a JPEG reach
    // the decoders of formats that the game never ships.
    Surface surface;
    SDL_RWops* file = kind == PictureFile::sheet ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (file) {
        surface.reset(kind == PictureFile::png ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file));
        SDL_RWclose(file);
    }
    if (!surface) log::missing("the picture \"{}\" is broken", path);
    return surface;
}

namespace texture {

std::shared_ptr<const Pixels> decode(const std::string& path, PictureFile kind, Size size) {
    switch (kind) {
        case PictureFile::sheet: return inflateSheet(path, size);
        case PictureFile::png: return readPng(path, size);
        case PictureFile::jpeg: return readJpeg(path, size);
    }
    return nullptr;
}

}  // namespace texture
}  // namespace kestal
