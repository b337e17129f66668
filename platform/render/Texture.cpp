/*
 * Opens image files by their headers alone and decodes them later into 32-bit pixels of exactly
 * the size that the header gave. `Texture::init` settles path, kind and size; `tryDecoding` and
 * `decoder` pass these to `texture::decode`, which picks the reader for the kind. A reader answers
 * with pixels, with nothing for a broken file, or with word that memory ran out. Pixel memory
 * comes from `PageAllocator`, whose `std::bad_alloc` becomes that last answer in `decode`. The one
 * state that threads share is the atomic limit on the size of an allocation.
 */
#include "render/Texture.h"

#include <SDL.h>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <png.h>
#include <sys/mman.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

#include "storage/Files.h"

namespace kestal {
namespace {

// Four bytes each of magic, width and height, which `init` has read already.
constexpr std::size_t sheetHeaderSize = 12;
// Also keeps the sums below in range: 4096 * 4096 pixels of 4 bytes are 67108864 bytes, which fits
// zlib's 32-bit counters.
constexpr float largestSide = 4096;

// Relaxed loads and stores are enough, for no other data is published along with the number.
std::atomic<std::size_t> mostPixelBytes = std::numeric_limits<std::size_t>::max();

Decoded shortOfMemory() { return {nullptr, true}; }

// The bytes 0x01 0x02 give 258. Past the end `get` returns -1, which the mask turns into 0xff, so
// the value means nothing unless the caller finds the stream still good.
std::uint32_t bigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (in.get() & 0xff);
    return value;
}

Size jpegSize(std::istream& in) {
    constexpr std::uint32_t baselineFrame = 0xffc0, progressiveFrame = 0xffc2;
    // Starts behind the two bytes that open the file and goes from segment to segment until one
    // describes the frame.
    for (in.seekg(2); in;) {
        const auto marker = bigEndian(in, 2), length = bigEndian(in, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            // The segment holds one byte of precision, then the height, then the width, so the
            // height has to be read first.
            const float height = bigEndian(in.ignore(1), 2);
            return {static_cast<float>(bigEndian(in, 2)), height};
        }
        // The length counts its own two bytes. A smaller one would wrap around in the unsigned
        // subtraction below and skip some four thousand million bytes.
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return {};
}

template <class T>
using PageVector = std::vector<T, PageAllocator<T>>;

// The product is made in floats, and is still exact: sides of up to 4096 give at most 2^24, up to
// which a float holds every whole number.
std::size_t bytesOf(Size size) { return sizeof(std::uint32_t) * static_cast<std::size_t>(size.width * size.height); }

// Throws `std::bad_alloc` when the memory is refused. The readers therefore call it before zlib or
// libpng holds anything that would need freeing.
std::shared_ptr<Pixels> blank(Size size, std::uint32_t format, bool blends) {
    auto pixels = std::make_shared<Pixels>();
    pixels->width = static_cast<int>(size.width);
    pixels->height = static_cast<int>(size.height);
    pixels->data.resize(static_cast<std::size_t>(pixels->width) * pixels->height);
    pixels->format = format;
    pixels->blends = blends;
    return pixels;
}

/// Inflates the rows as the file is read, so that what its size claims takes no memory: the stream has to end where
/// the last row does.
Decoded inflateSheet(const std::string& path, Size size) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 16 << 10> chunk{};
    if (!in.read(chunk.data(), sheetHeaderSize)) return {};
    auto pixels = blank(size, SDL_PIXELFORMAT_RGBA32, true);
    z_stream stream{};
    if (const int started = inflateInit(&stream); started != Z_OK) {
        return started == Z_MEM_ERROR ? shortOfMemory() : Decoded{};
    }
    stream.next_out = reinterpret_cast<Bytef*>(pixels->data.data());
    stream.avail_out = static_cast<uInt>(bytesOf(size));
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.avail_in == 0) {
            // The last chunk is usually a short one: the read fails, but `gcount` still tells how
            // much came. The next read then gives 0, which ends the loop with `result` still at
            // Z_OK, so a file cut short is refused.
            in.read(chunk.data(), chunk.size());
            if (in.gcount() == 0) break;
            stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_in = static_cast<uInt>(in.gcount());
        }
        result = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    if (result == Z_MEM_ERROR) return shortOfMemory();
    // A sheet of 2 by 2 pixels has to yield 16 bytes. A stream of 12 ends with 4 still to fill,
    // and one of 20 runs out of room before its end; both are refused.
    return {result == Z_STREAM_END && stream.avail_out == 0 ? pixels : nullptr};
}

/// libpng tells why it failed in words alone.
Decoded pngFailure(const png_image& image) {
    return std::string_view(image.message).find("memory") != std::string_view::npos ? shortOfMemory() : Decoded{};
}

Decoded readPng(const std::string& path, Size size) {
    auto pixels = blank(size, SDL_PIXELFORMAT_RGBA32, true);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pngFailure(image);
    // The buffer was sized by what `init` read, but libpng writes as many rows as the file has
    // now. Were the file replaced in between by a larger picture, it would write past the end.
    if (image.width != size.width || image.height != size.height) {
        // Needed here because `png_image_finish_read`, which frees the image by itself, is not
        // reached.
        png_image_free(&image);
        return {};
    }
    // Grey, palette, 16 bits or interlaced: libpng hands over 8-bit RGBA. Channels of 16 bits are taken to be of the
    // same colours as those of 8, as the file says unless it says otherwise.
    pixels->blends = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, pixels->data.data(), 0, nullptr)) return pngFailure(image);
    return {pixels};
}

// `manager` must stay the first member: the error handler gets a pointer to it and casts that to
// the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

/// One row of inks, as libjpeg gives them, to opaque pixels. Adobe's programs, which say so in the file, store them
/// inverted.
void fromInks(const std::uint8_t* inks, std::uint32_t* row, int width, bool inverted) {
    for (int pixel = 0; pixel < width; ++pixel, inks += 4) {
        // What the black ink lets through, not how much of it there is. Plain inks of 55 with
        // black at 155 give 200 and 100, and so do inverted ones stored as 200 and 100; either way
        // the colour is (200 * 100 + 127) / 255 = 78. Adding 127 rounds to the nearest.
        const int black = inverted ? inks[3] : 255 - inks[3];
        const auto colour = [&](int ink) {
            return static_cast<std::uint32_t>(((inverted ? ink : 255 - ink) * black + 127) / 255);
        };
        row[pixel] = 0xff000000u | colour(inks[0]) << 16 | colour(inks[1]) << 8 | colour(inks[2]);
    }
}

/// Into opaque pixels, one to 32 bits with red the highest of its colours, as the driver keeps them; `samples` holds
/// a row of four bytes a pixel. Between `setjmp` and `longjmp` nothing here has a destructor to skip. On failure
/// `shortOfMemory` tells whether libjpeg ran out of it.
bool readJpegRows(std::FILE* file, std::uint32_t* pixels, std::uint8_t* samples, int width, int height,
                  bool& shortOfMemory) {
    // Zeroed, so that destroying it is valid even when creating it is what failed.
    jpeg_decompress_struct reader{};
    JpegError error{};
    reader.err = jpeg_std_error(&error.manager);
    // libjpeg does not expect this handler to return, and its own one ends the process.
    error.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegError*>(common->err)->escape, 1);
    };
    // Set before the reader is created, so that a failure in the libjpeg calls below comes back
    // here with 1.
    if (setjmp(error.escape)) {
        shortOfMemory = error.manager.msg_code == JERR_OUT_OF_MEMORY;
        jpeg_destroy_decompress(&reader);
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_stdio_src(&reader, file);
    jpeg_read_header(&reader, TRUE);
    // Grey comes as colours; inks, of CMYK or YCCK, are converted here.
    const bool inked = reader.jpeg_color_space == JCS_CMYK || reader.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, which is why inks are asked for as they
    // are.
    reader.out_color_space = inked ? JCS_CMYK : JCS_RGB;
    reader.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&reader);
    // Compared before any row is written, for the buffers were sized by what `init` read and the
    // file may have changed since.
    const bool fits = reader.output_components == (inked ? 4 : 3) && static_cast<int>(reader.output_width) == width &&
                      static_cast<int>(reader.output_height) == height;
    if (fits) {
        jpeg_start_decompress(&reader);
        while (reader.output_scanline < reader.output_height) {
            // Worked out before the row is read, because `jpeg_read_scanlines` moves
            // `output_scanline` on.
            std::uint32_t* row = pixels + static_cast<std::size_t>(reader.output_scanline) * width;
            JSAMPROW read = samples;
            jpeg_read_scanlines(&reader, &read, 1);
            if (inked) {
                fromInks(samples, row, width, reader.saw_Adobe_marker);
                continue;
            }
            for (int pixel = 0; pixel < width; ++pixel) {
                const std::uint8_t* colour = &samples[3 * pixel];
                row[pixel] = 0xff000000u | std::uint32_t{colour[0]} << 16 | std::uint32_t{colour[1]} << 8 | colour[2];
            }
        }
        jpeg_finish_decompress(&reader);
    }
    jpeg_destroy_decompress(&reader);
    return fits;
}

Decoded readJpeg(const std::string& path, Size size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    auto pixels = blank(size, SDL_PIXELFORMAT_RGB888, false);
    // The samples, the pixels and the file are owned here rather than in `readJpegRows`, whose
    // `longjmp` would pass over their destructors. Four bytes a pixel are enough for inks and
    // colours alike.
    PageVector<std::uint8_t> samples(static_cast<std::size_t>(width) * 4);
    bool starved = false;
    const bool read = readJpegRows(file.get(), pixels->data.data(), samples.data(), width, height, starved);
    if (starved) return shortOfMemory();
    return {read ? pixels : nullptr};
}

}  // namespace

template <class T>
T* PageAllocator<T>::allocate(std::size_t count) {
    // The limit holds for each allocation by itself, not for their sum.
    if (count * sizeof(T) > mostPixelBytes.load(std::memory_order_relaxed)) throw std::bad_alloc();
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

template <class T>
void PageAllocator<T>::deallocate(T* memory, std::size_t count) {
    munmap(memory, count * sizeof(T));
}

// The members are defined in this file alone, so a vector of another element type needs a line
// here to link.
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
        // Read as big-endian and then turned round: the bytes 00 04 00 00 give 0x00040000, which
        // swaps to 0x400, or 1024.
        pixels.width = SDL_Swap32(bigEndian(in, 4));
        pixels.height = SDL_Swap32(bigEndian(in, 4));
    } else if (magic == "\x89PNG") {
        // The width lies at byte 16, after 8 bytes of signature and the length and type of the
        // first chunk, 4 each. `kind` is png already.
        pixels.width = bigEndian(in.seekg(16), 4);
        pixels.height = bigEndian(in, 4);
    } else if (magic.starts_with("\xff\xd8")) {
        kind = PictureFile::jpeg;
        pixels = jpegSize(in);
    }
    // The stream is tested as well, since a header cut short yields sides made of 0xff bytes. A
    // side of 4096 passes and one of 4097 does not.
    return in && std::min(pixels.width, pixels.height) > 0 && std::max(pixels.width, pixels.height) <= largestSide;
}

std::size_t Texture::bytes() const { return bytesOf(pixels); }

Decoded Texture::tryDecoding() const { return texture::decode(path, kind, pixels); }

std::function<Decoded()> Texture::decoder() const {
    return [path = path, kind = kind, size = pixels] { return texture::decode(path, kind, size); };
}

namespace texture {

Decoded decode(const std::string& path, PictureFile kind, Size size) {
    try {
        switch (kind) {
            case PictureFile::sheet: return inflateSheet(path, size);
            case PictureFile::png: return readPng(path, size);
            case PictureFile::jpeg: return readJpeg(path, size);
        }
    } catch (const std::bad_alloc&) {
        return shortOfMemory();
    }
    return {};
}

void refusePixelsAbove(std::size_t bytes) { mostPixelBytes.store(bytes, std::memory_order_relaxed); }

std::optional<FileStamp> stamp(const std::string& path) {
    // Two codes, because a call that succeeds clears the one it is given: with one for both, a
    // failure to get the size could be lost.
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    const auto written = std::filesystem::last_write_time(path, timeError);
    if (sizeError || timeError) return std::nullopt;
    return FileStamp{size, written};
}

}  // namespace texture
}  // namespace kestal
