// Pictures decoded ahead of their first draw on worker threads, and a window that shows no frame without them.
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "base/Utf8.h"
#include "base/WorkAhead.h"
#include "gui/Label.h"
#include "render/PictureStore.h"
#include "render/Pictures.h"
#include "scene/Action.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/Stage.h"

namespace kestal::test {
namespace {

// Follows pictures from their file to the graphics driver: worker threads decode them, the store
// takes the pixels over at the start of a frame, and a draw turns them into the driver's copy as
// far as the frame's time and the budgets allow. The tests step this by hand, with frame() to let
// finished work arrive and drawNow() to draw and learn whether anything was left out. A texture's
// state in the store tells how far it has come. Several tests write their own PNG and JPEG files
// of four coloured quarters, so that the decoded colours are known.
struct Colour {
    int red, green, blue, alpha;
    bool operator==(const Colour&) const = default;
};
/// Top left, top right, bottom left, bottom right.
using Quarters = std::array<Colour, 4>;

// The quarters differ in all colour channels, and only the last is translucent, so swapped
// channels, swapped quarters or a lost alpha would be noticed.
constexpr Quarters colours{{{200, 30, 40, 255}, {20, 160, 60, 255}, {30, 50, 210, 255}, {250, 240, 230, 128}}};
// For the kinds of file that hold no alpha.
constexpr Quarters opaque{{{200, 30, 40, 255}, {20, 160, 60, 255}, {30, 50, 210, 255}, {250, 240, 230, 255}}};
// Red, green and blue are equal in each, so the writers below can take red alone as the grey
// sample.
constexpr Quarters greys{{{40, 40, 40, 255}, {110, 110, 110, 255}, {170, 170, 170, 255}, {240, 240, 240, 128}}};
constexpr Quarters opaqueGreys{{{40, 40, 40, 255}, {110, 110, 110, 255}, {170, 170, 170, 255}, {240, 240, 240, 255}}};

/// As large as a backdrop.
constexpr int side = 1024;

// Numbers the quarters in the order of `Quarters`: x = 600, y = 100 gives 0 * 2 + 1 = 1, the top
// right.
int quarterAt(int x, int y) { return (y >= side / 2) * 2 + (x >= side / 2); }

/// A square of four quarters as a PNG of that colour type, bit depth and interlacing holds it. A palette is of the
/// four colours, with their alpha.
void writePng(const std::string& path, int colourType, int depth, int interlace, const Quarters& quarters) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_init_io(writer, file);
    png_set_IHDR(writer, info, side, side, depth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A quarter's number is also its index in the palette, which the default case of the sample
    // switch relies on. Palette entries have no alpha of their own, so it goes into a separate
    // table.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        std::array<png_color, 4> palette{};
        std::array<png_byte, 4> alphas{};
        for (std::size_t index = 0; index < 4; ++index) {
            const Colour& colour = quarters[index];
            palette[index] = {static_cast<png_byte>(colour.red), static_cast<png_byte>(colour.green),
                              static_cast<png_byte>(colour.blue)};
            alphas[index] = static_cast<png_byte>(colour.alpha);
        }
        png_set_PLTE(writer, info, palette.data(), 4);
        png_set_tRNS(writer, info, alphas.data(), 4, nullptr);
    }
    png_write_info(writer, info);
    // A byte a pixel below 8 bits, packed by the writer; both bytes of a 16-bit sample alike.
    png_set_packing(writer);
    // Valid only once the header is set, as the count follows the colour type: 1 for grey or a
    // palette, up to 4 for colour with alpha. A depth of 2 gives 2 / 8 = 0, raised to one byte; 16
    // gives two.
    const int channels = png_get_channels(writer, info), bytes = std::max(1, depth / 8);
    // One row for the upper half, one for the lower.
    std::array<std::vector<png_byte>, 2> halves;
    for (int half = 0; half < 2; ++half) {
        halves[half].resize(std::size_t{side} * channels * bytes);
        png_byte* sample = halves[half].data();
        for (int x = 0; x < side; ++x) {
            // half * side / 2 is 0 or 512, the first row of the half being filled.
            const int quarter = quarterAt(x, half * side / 2);
            const Colour& colour = quarters[quarter];
            std::vector<int> samples;
            switch (colourType) {
                case PNG_COLOR_TYPE_GRAY: samples = {colour.red}; break;
                case PNG_COLOR_TYPE_GRAY_ALPHA: samples = {colour.red, colour.alpha}; break;
                case PNG_COLOR_TYPE_RGB: samples = {colour.red, colour.green, colour.blue}; break;
                case PNG_COLOR_TYPE_RGB_ALPHA: samples = {colour.red, colour.green, colour.blue, colour.alpha}; break;
                default: samples = {quarter};
            }
            // Writing a value twice makes a 16-bit sample that does not depend on byte order: 200
            // becomes 0xC8C8, whose upper byte is 200 again.
            for (const int value : samples) sample = std::fill_n(sample, bytes, static_cast<png_byte>(value));
        }
    }
    // All 1024 row pointers share the two buffers. The whole image is passed in one call because
    // libpng then makes the interlacing passes itself.
    std::vector<png_bytep> starts;
    for (int y = 0; y < side; ++y) starts.push_back(halves[y >= side / 2].data());
    png_write_image(writer, starts.data());
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    // Flushes what is still buffered; the tests read the file back right after this returns.
    std::fclose(file);
}

/// The same as a JPEG of that colour space. Inks are stored inverted, as Adobe's programs do, where the file says it
/// was written by one.
void writeJpeg(const std::string& path, J_COLOR_SPACE given, J_COLOR_SPACE stored, bool adobe,
               const Quarters& quarters) {
    jpeg_compress_struct writer{};
    jpeg_error_mgr error{};
    writer.err = jpeg_std_error(&error);
    jpeg_create_compress(&writer);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&writer, file);
    writer.image_width = writer.image_height = side;
    // Follows the colours handed in, not those stored: CMYK turned into YCCK still comes in as
    // four components.
    writer.input_components = given == JCS_GRAYSCALE ? 1 : given == JCS_CMYK ? 4 : 3;
    writer.in_color_space = given;
    // The order of these calls matters. The defaults are chosen from in_color_space, so that must
    // be set before, and they pick a stored colour space, which the next call replaces. That call
    // in turn switches the Adobe marker on for CMYK and YCCK, so the caller's wish can only be
    // written after it.
    jpeg_set_defaults(&writer);
    jpeg_set_colorspace(&writer, stored);
    writer.write_Adobe_marker = adobe;
    jpeg_set_quality(&writer, 95, TRUE);
    jpeg_start_compress(&writer, TRUE);
    std::array<std::vector<JSAMPLE>, 2> halves;
    for (int half = 0; half < 2; ++half) {
        halves[half].resize(std::size_t{side} * writer.input_components);
        JSAMPLE* sample = halves[half].data();
        for (int x = 0; x < side; ++x) {
            const Colour& colour = quarters[quarterAt(x, half * side / 2)];
            if (given == JCS_GRAYSCALE) {
                *sample++ = static_cast<JSAMPLE>(colour.red);
            } else if (given == JCS_RGB) {
                for (const int value : {colour.red, colour.green, colour.blue}) *sample++ = static_cast<JSAMPLE>(value);
            } else {
                // Splits a colour into inks: black covers the distance of the brightest channel
                // from 255, the others what is left. {200, 30, 40} gives black 55, cyan 0, magenta
                // 255 * 170 / 200 = 217 and yellow 255 * 160 / 200 = 204.
                const int black = 255 - std::max({colour.red, colour.green, colour.blue});
                const auto ink = [&](int value) {
                    // Pure black leaves nothing for the other inks, and the division below would
                    // be by zero.
                    return black == 255 ? 0
                                        : static_cast<int>(std::lround(255.0 * (255 - value - black) / (255 - black)));
                };
                // With the marker, the magenta of 217 is stored as 255 - 217 = 38.
                for (const int value : {ink(colour.red), ink(colour.green), ink(colour.blue), black})
                    *sample++ = static_cast<JSAMPLE>(adobe ? 255 - value : value);
            }
        }
    }
    // The library advances next_scanline by each row it takes. Rows 0 to 511 come from the first
    // buffer, 512 to 1023 from the second.
    while (writer.next_scanline < writer.image_height) {
        JSAMPROW row = halves[writer.next_scanline >= side / 2].data();
        jpeg_write_scanlines(&writer, &row, 1);
    }
    // Writes the end of the picture through the FILE, so it must come before the file is closed.
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    std::fclose(file);
}

/// The colour in the middle of each quarter.
Quarters middles(const Pixels& pixels) {
    SDL_PixelFormat* format = SDL_AllocFormat(pixels.format);
    Quarters found{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarter 3 gives 512 + 256 = 768 for both x and y. The middles are far from the borders,
        // where JPEG's blocks and reduced colour resolution may mix neighbouring quarters.
        const int x = quarter % 2 * side / 2 + side / 4, y = quarter / 2 * side / 2 + side / 4;
        Uint8 red = 0, green = 0, blue = 0, alpha = 0;
        SDL_GetRGBA(pixels.data[static_cast<std::size_t>(y) * pixels.width + x], format, &red, &green, &blue, &alpha);
        // Pixels that do not blend are drawn opaque whatever their fourth byte holds, so they
        // count as 255.
        found[quarter] = {red, green, blue, pixels.blends ? alpha : 255};
    }
    SDL_FreeFormat(format);
    return found;
}

// The tolerance holds for each channel by itself and includes its limit: with 8, a red of 200 may
// come back as 192 to 208.
bool near(const Quarters& found, const Quarters& expected, int tolerance) {
    for (std::size_t quarter = 0; quarter < 4; ++quarter) {
        const Colour &one = found[quarter], &other = expected[quarter];
        for (const int difference :
             {one.red - other.red, one.green - other.green, one.blue - other.blue, one.alpha - other.alpha}) {
            if (std::abs(difference) > tolerance) return false;
        }
    }
    return true;
}

/// Counts the times that any thread opens the file.
class Openings {
public:
    // Non-blocking, so that count() ends when the queue is empty instead of waiting for the next
    // event.
    explicit Openings(const std::string& path) : events(inotify_init1(IN_NONBLOCK)) {
        // A closing between two openings keeps them from being merged into one event.
        inotify_add_watch(events, path.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~Openings() { close(events); }
    // A copy would close the same descriptor a second time.
    Openings(const Openings&) = delete;

    // Drains the queue into a running total, so each call returns the openings since construction,
    // not since the last call.
    int count() {
        // Aligned because the events are looked at in place. One read may return several of them.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length = 0; (length = read(events, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opened += (event->mask & IN_OPEN) != 0;
                // Events vary in length: `len` counts the bytes of a name that follows the fixed
                // part, so the step to the next one has to include it.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    int events;
    int opened = 0;
};

// Gives each test an empty scene, and ways to wait for workers. The waits sleep in real time and
// also call frame(), because a finished decoding changes a picture's state only when a frame takes
// it over; sleeping alone would wait in vain.
class Pictures : public Stage {
protected:
    Pictures() {
        director->replaceScene(Node::create());
        frame();
    }
    ~Pictures() override {
        // Many tests switch patience on. It is taken back here, as others count on a window that
        // decodes at once.
        offscreen().setPatient(false);
        director->end();
    }

    /// In the middle of the window. Null when the picture is absent or broken.
    Sprite* show(const std::string& picture) {
        auto* sprite = Sprite::create(picture);
        if (!sprite) return nullptr;
        sprite->setPosition(winSize().centre());
        scene()->addChild(sprite);
        return sprite;
    }

    /// More than the driver's copies may take.
    static std::vector<std::string> largePictures() {
        std::vector<std::string> names;
        for (const auto* backdrop : {"arena", "camp", "campaign", "hall", "school", "tavern", "title", "tower"})
            names.push_back(fmt::format("backdrop/{}.jpg", backdrop));
        // 36 of these and the 8 backdrops make 44 pictures.
        for (int general = 1001; general <= 1036; ++general) names.push_back(fmt::format("{}.png", general));
        return names;
    }

    /// The workers take time of the machine, not of the game.
    bool awaitWorkers(const std::function<bool()>& condition) {
        // Gives up after 3000 rounds of at least 10 ms, some 30 seconds. The condition is asked
        // once more at the end, so one that comes true in the last frame still counts.
        for (int tries = 0; tries < 3000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame();
        }
        return condition();
    }

    /// Without drawing, so that the store counts no frame meanwhile.
    void awaitDecoding(const Texture& texture) {
        // Any state but `decoding` ends the wait, so a picture that turned out broken does not
        // hold it up.
        for (int tries = 0; tries < 3000 && stateOf(texture) == PictureStore::State::decoding; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame();
        }
    }

    /// Shows the picture to a patient window until it draws a frame whole; returns the frames that it did not.
    int framesNotShown(const std::string& picture) {
        // Patience stays on after the return; callers that need a window that decodes at once must
        // switch it off again.
        offscreen().setPatient(true);
        Sprite* sprite = show(picture);
        const Texture* texture = sprite ? sprite->frame()->texture : nullptr;
        int notShown = 0;
        for (; notShown < 60 && offscreen().drawNow().incomplete; ++notShown) {
            // The worker's time is waited out here, between two counted draws. The number returned
            // thus measures the frames that the store needs and not the speed of the machine.
            if (texture) awaitDecoding(*texture);
            frame();
        }
        // Taken off the scene, so that the next picture is measured alone.
        if (sprite) sprite->removeFromParent();
        return notShown;
    }

    static PictureStore& store() { return PictureStore::get(); }
    static PictureStore::State stateOf(const Texture& texture) { return store().state(texture); }

    Director* director = Director::getInstance();
};

TEST_F(Pictures, TheWorkersPixelsAreThoseOfThePictureLibrary) {
    for (const auto& [file, kind] :
         {std::pair{"tubiao2.png", PictureFile::png}, {"sceneBack.jpg", PictureFile::jpeg}}) {
        const std::string path = files::find(file);
        const Surface expected(IMG_Load(path.c_str()));
        ASSERT_TRUE(expected) << file;
        // Decoded on the test's own thread, since only the resulting pixels matter here and not
        // who makes them.
        const auto pixels = texture::decode(path, kind, Size(expected->w, expected->h)).pixels;
        ASSERT_TRUE(pixels) << file;
        // Brought into the format of the decoded pixels, so that each pixel can be compared as one
        // 32-bit number.
        const Surface converted(SDL_ConvertSurfaceFormat(expected.get(), pixels->format, 0));
        // An opaque picture's fourth byte is not drawn.
        const std::uint32_t drawn = pixels->blends ? 0xffffffff : 0x00ffffff;
        // XOR leaves the bits in which two pixels differ, and the mask drops the fourth byte where
        // it is not drawn. Counting gives one failure for each picture instead of one for each
        // pixel.
        int differing = 0;
        // The surface's rows are found through its pitch in bytes, as SDL may pad them; the
        // decoded pixels follow one another with exactly `width` to a row.
        for (int y = 0; y < converted->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(converted->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * converted->pitch);
            for (int x = 0; x < converted->w; ++x)
                differing += ((row[x] ^ pixels->data[static_cast<std::size_t>(y) * pixels->width + x]) & drawn) != 0;
        }
        EXPECT_EQ(differing, 0) << file;
    }
}

TEST_F(Pictures, APatientWindowLeavesOutNoPictureOfAFrameItCallsComplete) {
    show("tubiao2.png");
    EXPECT_FALSE(offscreen().drawNow().incomplete) << "a window that is not patient decodes at once";

    offscreen().setPatient(true);
    show("backdrop/hall.jpg");
    // Whatever the workers have done, they hand it over only at the start of a frame.
    EXPECT_TRUE(offscreen().drawNow().incomplete);
    int frames = 0;
    // There is no sleep between these frames, so the limit below also bounds how long the window
    // itself holds out for a worker.
    for (; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
    EXPECT_LE(frames, 20) << "a slow worker is not waited for long";
    // One quad for each of the two sprites: a frame that is called complete has them both.
    EXPECT_EQ(offscreen().drawNow().quads, 2);
}

TEST_F(Pictures, AFrameMakesNoDriversCopyLargerThanItHasTheTimeFor) {
    offscreen().setPatient(true);
    // A backdrop's copy is made in a frame that has done no other work ahead; a sheet kept whole, which is larger,
    // waits for as long as the frame may wait for it.
    for (const auto& [file, fewestFrames, mostFrames] :
         {std::tuple{"backdrop/hall.jpg", 0, 2}, {"soldier.pvr.ccz", 15, 25}}) {
        Texture* picture = pictures::texture(file);
        // The pixels are ready before the picture is shown, so the frames counted below are spent
        // on the driver's copy and not on the decoding.
        store().ask(*picture);
        ASSERT_TRUE(awaitWorkers([&] { return stateOf(*picture) != PictureStore::State::decoding; })) << file;
        show(file);
        int frames = 0;
        for (; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
        // The lower limit matters as much as the upper one: a large sheet sent in fewer than 15
        // frames would mean that a frame took on a copy it had no time for.
        EXPECT_GE(frames, fewestFrames) << file;
        EXPECT_LE(frames, mostFrames) << file;
        EXPECT_EQ(stateOf(*picture), PictureStore::State::onDriver) << file;
        scene()->removeAllChildren();
    }
}

TEST_F(Pictures, EveryPictureButTheSheetsMadeAheadFitsAFrame) {
    // The battle's sheets go to the driver while the title stands still, and are drawn whole.
    const std::set<std::string> madeAhead = {"soldier.pvr.ccz", "skills.pvr.ccz"};
    int pictureFiles = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KESTAL_RESOURCES)) {
        // Relative to the resource folder and with forward slashes, the form in which pictures are
        // asked for and in which `madeAhead` lists them.
        const std::string name = std::filesystem::relative(entry.path(), KESTAL_RESOURCES).generic_string();
        const bool isPicture = name.ends_with(".jpg") || name.ends_with(".png") || name.ends_with(".pvr.ccz");
        if (!entry.is_regular_file() || !isPicture || madeAhead.contains(name)) continue;
        ++pictureFiles;
        const Texture* picture = pictures::texture(name);
        ASSERT_TRUE(picture) << name;
        // Compares the area and not the file's size, since a well compressed file can hold many
        // pixels.
        EXPECT_LE(picture->size().width * picture->size().height, PictureStore::largestCopyInFrame) << name;
    }
    // Guards against a walk that finds nothing, after which the loop would have passed without
    // checking a picture.
    EXPECT_GT(pictureFiles, 100);
}

TEST_F(Pictures, TheFramesOfASheetInPagesLieOnTheirPages) {
    // Read before the search paths are replaced, for afterwards only the test's own folder is
    // searched.
    const auto icon = files::read("tubiao2.png");
    ASSERT_TRUE(icon);
    files::setSearchPaths({dataFolder.path()});
    // Both pages hold the same bytes, so only their names can tell which one a frame lies on.
    files::replace(dataFolder / "first.png", *icon);
    files::replace(dataFolder / "second.png", *icon);
    // Makes a list of two frames. "one.png" names no page and must fall back on the list's own
    // texture, first.png; "two.png" names its page itself.
    const auto list = [](const char* secondPage) {
        const auto place = [](const char* name, const char* page) {
            return fmt::format(
                "<key>{}</key><dict>{}<key>x</key><integer>2</integer><key>y</key><integer>2</integer>"
                "<key>width</key><integer>8</integer><key>height</key><integer>8</integer>"
                "<key>sourceWidth</key><integer>8</integer><key>sourceHeight</key><integer>8</integer>"
                "</dict>",
                name, page ? fmt::format("<key>texture</key><string>{}</string>", page) : "");
        };
        return fmt::format(
            "<plist><dict><key>frames</key><dict>{}{}</dict><key>metadata</key><dict><key>density"
            "</key><real>2</real><key>texture</key><string>first.png</string></dict></dict></plist>",
            place("one.png", nullptr), place("two.png", secondPage));
    };
    files::replace(dataFolder / "paged.plist", list("second.png"));
    pictures::addFrames("paged.plist");
    // Has to reach both pages, although the list's metadata names only the first.
    pictures::keepReady("paged.plist");
    ASSERT_TRUE(pictures::find("one.png") && pictures::find("two.png"));
    EXPECT_EQ(pictures::find("one.png")->texture, pictures::texture("first.png"));
    EXPECT_EQ(pictures::find("two.png")->texture, pictures::texture("second.png"));
    // The pages are not drawn in this test, so the state to wait for is `decoded` and not
    // `onDriver`.
    for (const auto* page : {"first.png", "second.png"}) {
        EXPECT_TRUE(awaitWorkers([&] { return stateOf(*pictures::texture(page)) == PictureStore::State::decoded; }))
            << page << " is kept ready";
    }

    tolerateMissing();
    files::replace(dataFolder / "unpaged.plist", list("third.png"));
    pictures::addFrames("unpaged.plist");
    EXPECT_TRUE(logged("unpaged.plist")) << "a page that is not there breaks its list";
}

TEST_F(Pictures, AFrameOfManyNewCharactersRendersWhatItHasTheTimeForAndIsNotShownTillAllAre) {
    // Characters that no test draws elsewhere, all as wide.
    const auto characters = [](char32_t first) {
        // 400 characters in a row: U+4E00 to U+4F8F for the first text and U+5000 to U+518F for
        // the second. The ranges do not overlap, so the first text renders nothing that the second
        // could use.
        std::u32string text;
        for (char32_t character = first; character < first + 400; ++character) text += character;
        return utf8::encode(text);
    };
    TextStyle style;
    style.fontSize = 23;
    style.outlined = true;
    auto* label = make<Label>(style);
    label->setText(characters(U'\u4e00'));
    label->setPosition(winSize().centre());
    scene()->addChild(label);
    // Drawn while the window is not patient, so nothing is left out. The second text has as many
    // characters, which makes this number of quads its measure of completeness.
    const int complete = offscreen().drawNow().quads;

    label->setText(characters(U'\u5000'));
    offscreen().setPatient(true);
    Canvas::Statistics drawn = offscreen().drawNow();
    EXPECT_TRUE(drawn.incomplete);
    EXPECT_LT(drawn.quads, complete) << "the frame leaves out what it had no time for";
    // Begins at 1 because the draw above was the first frame of this text.
    int frames = 1;
    for (; frames < 200 && drawn.incomplete; ++frames) {
        frame();
        drawn = offscreen().drawNow();
    }
    // More than two draws were needed, so the work really was spread over frames.
    EXPECT_GT(frames, 2);
    EXPECT_FALSE(drawn.incomplete);
    EXPECT_EQ(drawn.quads, complete);
}

TEST_F(Pictures, PixelsWaitingToBeDrawnStayWithinTheirBudget) {
    std::vector<Texture*> textures;
    for (int general = 1001; general <= 1036; ++general)
        textures.push_back(pictures::find(fmt::format("{}.png", general))->texture);
    for (const auto* backdrop : {"arena", "camp", "campaign", "hall", "school", "tavern", "title", "tower"})
        textures.push_back(pictures::find(fmt::format("backdrop/{}.jpg", backdrop))->texture);
    const auto decoding = [](const Texture* each) { return stateOf(*each) == PictureStore::State::decoding; };
    // No frame has run since the pictures were asked for, so nothing that a worker finished has
    // been taken over. The next line therefore shows that some requests were held back and not
    // handed to the workers all at once.
    EXPECT_LE(store().decodedBytes(), PictureStore::decodedBudget);
    EXPECT_TRUE(std::ranges::any_of(textures, std::not_fn(decoding)));
    EXPECT_TRUE(awaitWorkers([&] { return std::ranges::none_of(textures, decoding); }));
    // Checked again once nothing is being decoded, when the pixels that arrived during the wait
    // are counted as well.
    EXPECT_LE(store().decodedBytes(), PictureStore::decodedBudget);
}

TEST_F(Pictures, PixelsThatArriveWhileTheStoreIsFullFreeNoPictureStillToBeLookedAt) {
    // The store's budget for the driver's copies, filled with pictures drawn every frame.
    for (const std::string& picture : largePictures()) show(picture);
    // The window is not patient yet, so this single draw decodes the pictures and makes their
    // copies.
    offscreen().drawNow();
    // A large sheet asked for, and gone from the screen and from the pictures' cache while a worker decodes it.
    offscreen().setPatient(true);
    pictures::addFrames("soldier.plist");
    Sprite* sheet = show("buff_attack_up_0001.png");
    EXPECT_TRUE(offscreen().drawNow().incomplete);
    sheet->removeFromParent();
    pictures::forgetAll();
    // A small picture, decoded by the other worker in less time, arrives at the start of the same frame.
    const Handle<Frame> small = pictures::find("tubiao2.png");
    // Sleeps without running a frame. Both decodings can finish meanwhile, and the first frame of
    // the loop below then takes them over together, the case this test is about.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int frames = 0; frames < 3; ++frames) {
        frame();
        offscreen().drawNow();
    }
    // What the sanitizers would have said of a picture freed while the store still walked through its records is
    // the point; the rest is that the store goes on as before.
    show("tubiao2.png");
    int frames = 0;
    for (; frames < 30 && offscreen().drawNow().incomplete; ++frames) frame();
    EXPECT_LT(frames, 30);
}

TEST_F(Pictures, PixelsDecodedAgainWaitTheirOwnTimeForTheirFirstDraw) {
    using Clock = std::chrono::steady_clock;
    offscreen().setPatient(true);
    Sprite* picture = show("backdrop/hall.jpg");
    for (int frames = 0; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
    const auto firstDecoded = Clock::now();
    // Its copy goes, for others fill the store and it is no longer drawn.
    const Handle<Texture> first = picture->frame()->texture;
    // The handle above keeps the texture, whose state is asked for later, when the sprite that
    // brought it is gone.
    picture->removeFromParent();
    std::vector<Sprite*> others;
    for (const std::string& name : largePictures()) {
        // The backdrop under test is in the list as well. Shown again, it would be drawn each
        // frame and keep its copy.
        if (name != "backdrop/hall.jpg") others.push_back(show(name));
    }
    for (int frames = 0; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
    // As the frames have the time for it.
    for (int frames = 0; frames < 60 && stateOf(*first) == PictureStore::State::onDriver; ++frames) {
        frame();
        offscreen().drawNow();
    }
    // Any state but `onDriver` will do here: the copy has to be lost, or the second decoding would
    // not happen.
    ASSERT_NE(stateOf(*first), PictureStore::State::onDriver);
    for (Sprite* other : others) other->removeFromParent();

    // Asked for again halfway through the time that pixels may wait, and still waiting when that time has run out
    // since the first decoding, in a frame that has no time to send them.
    std::this_thread::sleep_until(firstDecoded + PictureStore::longestWait / 2);
    const Handle<Frame> again = pictures::find("backdrop/hall.jpg");
    awaitWorkers([&] { return stateOf(*again->texture) != PictureStore::State::decoding; });
    // The second decoding began no earlier than half the longest wait after the first, so its
    // pixels are now at most half that wait and 300 ms old. Measured from the first decoding they
    // would be 300 ms overdue, and a store that kept the old time would have dropped them.
    std::this_thread::sleep_until(firstDecoded + PictureStore::longestWait + std::chrono::milliseconds(300));
    frame();
    pictures::find("tubiao2.png");
    // Uses up the frame's whole share for work ahead, so the draw that follows cannot make the
    // copy and the pixels have to go on waiting.
    workAhead::spend(workAhead::secondsPerFrame);
    offscreen().drawNow();
    EXPECT_EQ(stateOf(*again->texture), PictureStore::State::decoded) << "the pixels decoded again are still there";
}

TEST_F(Pictures, AKeptSheetGoesToTheDriverOnlyWhileTheScreenStandsStill) {
    NoLifecycle application;
    Sprite* moving = show("tubiao2.png");
    // One endless rotation changes every frame, which keeps the screen from counting as still.
    moving->run(act::forever(act::rotateBy(1, 360)));
    pictures::keepReady("skills.plist");
    Texture* sheet = nullptr;
    // False until the list has been read, as the sheet is reached only through one of its frames.
    const auto decoded = [&] { return sheet && stateOf(*sheet) == PictureStore::State::decoded; };
    // Up to 600 frames with 5 ms between them give the workers at least three seconds, first for
    // the list and then for the sheet.
    for (int frames = 0; frames < 600 && !decoded(); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        offscreen().runFrame(application);
        if (!sheet && pictures::areFramesRead("skills.plist")) sheet = pictures::find("arrow_rain_0002.png")->texture;
    }
    ASSERT_TRUE(decoded()) << "its pixels are decoded at once";
    for (int frame = 0; frame < 10; ++frame) offscreen().runFrame(application);
    EXPECT_TRUE(decoded()) << "a moving screen has no time for its copy";

    moving->stopActions();
    // A few frames and not just one, as the store has to find the screen still before it spends
    // time on the copy.
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "a still one has";
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "and it stays with the driver";
}

TEST_F(Pictures, AKeptSheetLetGoOfLeavesTheDriverOnTheNextStillScreen) {
    NoLifecycle application;
    pictures::keepReady("skills.plist");
    ASSERT_TRUE(awaitWorkers([] { return pictures::areFramesRead("skills.plist"); }));
    Texture* sheet = pictures::find("arrow_rain_0002.png")->texture;
    // Nothing moves in this scene, so the kept sheet reaches the driver although no sprite shows
    // it.
    for (int frames = 0; frames < 600 && stateOf(*sheet) != PictureStore::State::onDriver; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        offscreen().runFrame(application);
    }
    ASSERT_EQ(stateOf(*sheet), PictureStore::State::onDriver);

    // As when a package has replaced the files: within the budget, but nothing will draw this copy again.
    Sprite* moving = show("tubiao2.png");
    moving->run(act::forever(act::rotateBy(1, 360)));
    // Lets go of what keepReady() held. The copy itself stays until the store finds the time to
    // free it.
    pictures::forgetAll();
    for (int frame = 0; frame < 5; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "a moving screen has no time to free it";
    moving->stopActions();
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    // A freed copy takes the picture back to `asked` and not to `decoded`, so it would have to be
    // decoded again to be drawn.
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::asked) << "a still one has";
}

TEST_F(Pictures, AFrameOverTheBudgetFreesNoCopyLargerThanItWouldMake) {
    NoLifecycle application;
    // A sheet's copy, which is larger than a frame makes, no longer on show.
    pictures::addFrames("soldier.plist");
    Sprite* shown = show("buff_attack_up_0001.png");
    // Without patience a single draw is enough to bring even this large sheet to the driver.
    offscreen().drawNow();
    const Handle<Texture> sheet = shown->frame()->texture;
    ASSERT_EQ(stateOf(*sheet), PictureStore::State::onDriver);
    shown->removeFromParent();
    // A frame without the sheet, so that its copy is no longer in use when the budget is exceeded
    // below.
    offscreen().drawNow();

    // More than the budget, but less than twice it, drawn every frame of a moving screen.
    std::vector<Texture*> drawn;
    for (const std::string& picture : largePictures()) drawn.push_back(show(picture)->frame()->texture);
    Sprite* moving = show("tubiao2.png");
    moving->run(act::forever(act::rotateBy(1, 360)));
    for (int frame = 0; frame < 5; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "freeing it would take more than a frame's share";
    // These pictures are still drawn in every frame. Freeing one would bring no relief, as the
    // next frame would need it again.
    EXPECT_TRUE(std::ranges::all_of(drawn, [](const Texture* each) {
        return stateOf(*each) == PictureStore::State::onDriver;
    })) << "nothing on show is freed for it";

    moving->stopActions();
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::asked) << "a still screen has the time";
}

TEST_F(Pictures, AFrameListReadAheadHasTheFramesOfOneReadAtOnce) {
    // Collects what a list decides about a frame, as plain numbers. The result can thus be
    // compared after forgetAll() has let go of the frames it was read from, and arrays and tuples
    // bring their own comparison.
    const auto placeOf = [](const char* name) {
        const Frame* frame = pictures::find(name);
        const auto corners = [](Rect rect) { return std::array{rect.left(), rect.bottom(), rect.right(), rect.top()}; };
        return std::tuple(corners(frame->source), corners(frame->trimmed), frame->size.width, frame->size.height,
                          frame->texture->size().width);
    };
    pictures::addFrames("skills.plist");
    const auto readAtOnce = placeOf("arrow_rain_0002.png");
    // Otherwise the list would still be loaded and there would be nothing to read ahead.
    pictures::forgetAll();

    pictures::readFramesAhead("skills.plist");
    // The worker's list arrives at the start of a frame.
    EXPECT_FALSE(pictures::areFramesRead("skills.plist"));
    EXPECT_TRUE(awaitWorkers([] { return pictures::areFramesRead("skills.plist"); }));
    pictures::addFrames("skills.plist");
    EXPECT_EQ(placeOf("arrow_rain_0002.png"), readAtOnce);

    // One that is not there yet is read at once, and the worker's copy is let go.
    pictures::forgetAll();
    pictures::readFramesAhead("skills.plist");
    pictures::addFrames("skills.plist");
    EXPECT_EQ(placeOf("arrow_rain_0002.png"), readAtOnce);
    // Long enough for the worker's late list to arrive, which must not disturb the frames that
    // were read in the meantime.
    wait(0.5f);
    EXPECT_EQ(placeOf("arrow_rain_0002.png"), readAtOnce);
}

TEST_F(Pictures, ABrokenFrameListReadAheadIsLoggedWhenItIsAdded) {
    tolerateMissing();
    files::setSearchPaths({dataFolder.path()});
    files::replace(dataFolder / "junk.plist", "<plist><dict>");
    pictures::readFramesAhead("junk.plist");
    // A list that cannot be parsed still counts as read. If it did not, whoever waits for it
    // before adding its frames would wait without end.
    EXPECT_TRUE(awaitWorkers([] { return pictures::areFramesRead("junk.plist"); }));
    pictures::addFrames("junk.plist");
    EXPECT_TRUE(logged("junk.plist"));
}

TEST_F(Pictures, EveryKindOfPngAndJpegIsDecodedOnAWorkerTheFirstTime) {
    // One sort of file: how to write it, the colours that must come back and how far each channel
    // may be off.
    struct Kind {
        const char* file;
        std::function<void(const std::string&)> write;
        Quarters expected;
        int tolerance;
    };
    // Captures by value, the quarters included, because the returned function is called after
    // these parameters are gone.
    const auto png = [](int colourType, int depth, int interlace, const Quarters& quarters) {
        return [=](const std::string& path) { writePng(path, colourType, depth, interlace, quarters); };
    };
    const auto jpeg = [](J_COLOR_SPACE given, J_COLOR_SPACE stored, bool adobe, const Quarters& quarters) {
        return [=](const std::string& path) { writeJpeg(path, given, stored, adobe, quarters); };
    };
    const int none = PNG_INTERLACE_NONE;
    // PNG loses nothing, so its tolerance is 0, except that 16-bit samples are brought down to 8
    // bits and may be rounded by one. The JPEGs get 8 for their quantisation and the change of
    // colour space.
    const std::vector<Kind> kinds{
        {"rgba.png", png(PNG_COLOR_TYPE_RGB_ALPHA, 8, none, colours), colours, 0},
        {"grey.png", png(PNG_COLOR_TYPE_GRAY, 8, none, opaqueGreys), opaqueGreys, 0},
        {"grey-alpha.png", png(PNG_COLOR_TYPE_GRAY_ALPHA, 8, none, greys), greys, 0},
        {"palette.png", png(PNG_COLOR_TYPE_PALETTE, 2, none, colours), colours, 0},
        {"16-bit.png", png(PNG_COLOR_TYPE_RGB_ALPHA, 16, none, colours), colours, 1},
        {"rgb.png", png(PNG_COLOR_TYPE_RGB, 8, none, opaque), opaque, 0},
        {"interlaced.png", png(PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, colours), colours, 0},
        {"rgb.jpg", jpeg(JCS_RGB, JCS_YCbCr, false, opaque), opaque, 8},
        {"grey.jpg", jpeg(JCS_GRAYSCALE, JCS_GRAYSCALE, false, opaqueGreys), opaqueGreys, 8},
        {"cmyk.jpg", jpeg(JCS_CMYK, JCS_CMYK, true, opaque), opaque, 8},
        {"ycck.jpg", jpeg(JCS_CMYK, JCS_YCCK, true, opaque), opaque, 8},
        {"cmyk-plain.jpg", jpeg(JCS_CMYK, JCS_CMYK, false, opaque), opaque, 8},
    };
    files::setSearchPaths({dataFolder.path()});
    for (const Kind& kind : kinds) {
        const std::string path = dataFolder / kind.file;
        kind.write(path);
        // Made after the file is written, so the writer's own opening is not counted.
        Openings openings(path);
        EXPECT_LE(framesNotShown(kind.file), 2) << kind.file;
        EXPECT_EQ(openings.count(), 2) << kind.file << " is read for its size, then decoded once";
        const Texture* texture = pictures::find(kind.file)->texture;
        EXPECT_EQ(stateOf(*texture), PictureStore::State::onDriver) << kind.file;
        // Comes after the openings were counted, so that reading the file once more cannot add to
        // them.
        const auto pixels = texture->decode();
        ASSERT_TRUE(pixels) << kind.file;
        EXPECT_TRUE(near(middles(*pixels), kind.expected, kind.tolerance)) << kind.file;
    }
}

TEST_F(Pictures, APictureWhoseDecodingFailedIsNotDecodedAgainTillItsFileChanges) {
    tolerateMissing();
    files::setSearchPaths({dataFolder.path()});
    const std::string path = dataFolder / "torn.png";
    writePng(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, colours);
    const auto whole = std::filesystem::file_size(path);
    // The first half still has the header, so the size can be read and a sprite made; only the
    // decoding then finds the data cut off.
    std::filesystem::resize_file(path, whole / 2);
    {
        Openings openings(path);
        EXPECT_LE(framesNotShown("torn.png"), 1) << "a broken picture is not waited for";
        // Thirty further frames, in which a store that kept trying would raise the count above 2.
        for (int frames = 0; frames < 30; ++frames) offscreen().drawNow();
        EXPECT_EQ(openings.count(), 2) << "read for its size, then decoded once";
        EXPECT_EQ(timesLogged("torn.png"), 1);

        // Forgotten and asked for again, as after an update: its size is read again, and that is all.
        pictures::forgetAll();
        EXPECT_LE(framesNotShown("torn.png"), 1);
        // The two openings from before and one more for the size. The failed decoding is
        // remembered across forgetAll().
        EXPECT_EQ(openings.count(), 3);
        EXPECT_EQ(timesLogged("torn.png"), 1) << "it was said already";
    }
    // Whole again.
    writePng(path, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, colours);
    pictures::forgetAll();
    // A new count that starts after the file was rewritten: the size and one decoding make 2
    // again, so the changed file was given a new try.
    Openings openings(path);
    EXPECT_LE(framesNotShown("torn.png"), 2);
    EXPECT_EQ(openings.count(), 2);
    EXPECT_EQ(stateOf(*pictures::find("torn.png")->texture), PictureStore::State::onDriver);
}

TEST_F(Pictures, APictureThatAsksForMoreMemoryThanThereIsIsBrokenAndTheGameGoesOn) {
    tolerateMissing();
    files::setSearchPaths({dataFolder.path()});
    // Puts width and height behind the four letters, each as four bytes with the lowest first:
    // 60000 = 0xEA60 becomes 60 EA 00 00.
    const auto sheet = [](std::uint32_t width, std::uint32_t height) {
        std::string header = "KSHT";
        for (const std::uint32_t value : {width, height}) {
            for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(value >> shift & 0xff);
        }
        return header;
    };
    // 60000 x 60000 in the header of the first frame.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
    // The length is passed along because the literal holds zero bytes, at which a string made from
    // the pointer alone would end.
    const std::string jpeg("\xff\xd8\xff\xc0\0\x11\x08\xea\x60\xea\x60\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 21);
    // A picture that claims too much, either in its header or by the length of its file. A `size`
    // of 0 leaves the file as long as its content.
    struct Claim {
        const char* file;
        std::string content;
        std::uintmax_t size;
    };
    const std::vector<Claim> claims{
        {"terabyte.ccz", sheet(1, 1), std::uintmax_t{1} << 40},  // of one pixel, in a sparse file
        {"wide.ccz", sheet(60000, 60000), 0},
        {"wide.png", png, 0},
        {"wide.jpg", jpeg, 0},
    };
    // A patient window leaves the decoding to a worker, the other decodes within the draw, so the
    // refusal has to be survived on both paths.
    for (const bool patient : {true, false}) {
        for (const Claim& claim : claims) {
            // Each pass has file names of its own. A failure is remembered and logged once for a
            // file, so under a shared name the second pass would only meet the result of the
            // first.
            const std::string name = fmt::format("{}-{}", patient ? "patient" : "at-once", claim.file);
            files::replace(dataFolder / name, claim.content);
            if (claim.size) std::filesystem::resize_file(dataFolder / name, claim.size);
            offscreen().setPatient(patient);
            Sprite* sprite = show(name);
            for (int frames = 0; frames < 30 && offscreen().drawNow().incomplete; ++frames) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                frame();
            }
            EXPECT_FALSE(offscreen().drawNow().incomplete) << name;
            // There may be no sprite, if the picture was already refused when its size was read.
            // One that was made must have ended up broken, and in both cases the log has a single
            // entry.
            if (sprite) {
                EXPECT_EQ(stateOf(*sprite->frame()->texture), PictureStore::State::broken) << name;
                sprite->removeFromParent();
            }
            EXPECT_EQ(timesLogged(name), 1) << name;
        }
    }
    // And the game goes on.
    EXPECT_LE(framesNotShown("tubiao2.png"), 2);
    EXPECT_EQ(stateOf(*pictures::find("tubiao2.png")->texture), PictureStore::State::onDriver);
}

TEST_F(Pictures, APictureRefusedForWantOfMemoryIsTriedAgainOnceThereMayBeSome) {
    NoLifecycle application;
    offscreen().setPatient(true);
    // The maps of this test are copies of its own, so that only its openings are counted, whatever else runs.
    auto paths = files::searchPaths();
    for (const char* map : {"map/plain.jpg", "map/desert.jpg", "map/river.jpg"}) {
        std::filesystem::create_directories((dataFolder / map).parent_path());
        std::filesystem::copy_file(files::find(map), dataFolder / map);
    }
    // Put in front, so that the copies are found before the originals. The other paths stay, since
    // the button and the large pictures are still needed.
    paths.insert(paths.begin(), dataFolder.path());
    files::setSearchPaths(paths);
    Sprite* moving = show("tubiao2.png");
    moving->run(act::forever(act::rotateBy(1, 360)));
    // Runs frames in which something turns, as a still screen would by itself be a reason to try
    // the picture again.
    const auto movingFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            offscreen().runFrame(application);
        }
    };
    // A picture and the event that may bring it back. Each row has a map of its own, so that no
    // row meets the failure or the log entry of another.
    struct Row {
        const char* picture;
        const char* after;
        std::function<void()> memoryMayBeThere;
    };
    const std::vector<Row> rows{
        {"map/plain.jpg", "a still screen",
         [&] {
             moving->stopActions();
             for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
             // Turning again before the checks go on, so that the next row also starts from a
             // moving screen.
             moving->run(act::forever(act::rotateBy(1, 360)));
         }},
        {"map/desert.jpg", "a while", [&] { movingFrames(PictureStore::retryAfter); }},
        {"map/river.jpg", "the store freed copies",
         [&] {
             // More than the driver's budget, shown once and then no more.
             const auto freedBefore = store().losses();
             std::vector<Sprite*> shown;
             for (const std::string& name : largePictures()) shown.push_back(show(name));
             for (int frames = 0; frames < 100 && offscreen().drawNow().incomplete; ++frames) movingFrames(1);
             for (Sprite* each : shown) each->removeFromParent();
             // With the sprites gone, their copies are free to go. A rise in losses() tells that
             // the store has freed some, and the loop ends there.
             for (int frames = 0; frames < 100 && store().losses() == freedBefore; ++frames) movingFrames(1);
             // Leaves only this lambda when it fails; the row then carries on with its own checks.
             ASSERT_GT(store().losses(), freedBefore);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        // As in a process short of address space: the map's pixels are refused, the button's were not.
        texture::refusePixelsAbove(1 << 20);
        // Starts before the picture is asked for, so that the reading of its size is counted too.
        Openings openings(files::find(row.picture));
        Sprite* shown = show(row.picture);
        const Handle<Texture> texture = shown->frame()->texture;
        movingFrames(30);
        EXPECT_EQ(stateOf(*texture), PictureStore::State::broken);
        EXPECT_EQ(openings.count(), 2) << "read for its size, then tried once, not every frame";

        texture::refusePixelsAbove(std::numeric_limits<std::size_t>::max());
        // These 10 frames and the 30 above have to stay below PictureStore::retryAfter together.
        // Otherwise the retry would come through the mere passing of frames, before the row's
        // event.
        movingFrames(10);
        EXPECT_EQ(stateOf(*texture), PictureStore::State::broken) << "nothing says that memory may be there";
        EXPECT_EQ(openings.count(), 2);
        row.memoryMayBeThere();
        movingFrames(1);
        EXPECT_TRUE(awaitWorkers([&] { return stateOf(*texture) == PictureStore::State::onDriver; }));
        // The two openings from before and the one retry that succeeded.
        EXPECT_EQ(openings.count(), 3);
        EXPECT_EQ(timesLogged(row.picture), 1);
        shown->removeFromParent();
    }
}

TEST_F(Pictures, AWorkersJobThatThrowsHandsItsCallerAFailureAndTheGameGoesOn) {
    workers::Lane lane(1);
    // The optional tells "nothing has arrived" from "an empty pointer has arrived". The failure is
    // the second, so a plain pointer could not show that the callback ran.
    std::optional<std::shared_ptr<const Pixels>> delivered;
    lane.run([]() -> std::shared_ptr<const Pixels> { throw std::bad_alloc(); },
             [&](std::shared_ptr<const Pixels> pixels) { delivered = std::move(pixels); });
    // This job has no callback to hand a failure to, so its exception has to end within the lane.
    lane.add([] { throw std::runtime_error("no room"); });
    bool after = false;
    // Queued behind the two jobs that throw; its result shows that the lane still works after
    // them.
    lane.run([] { return 1; }, [&](int) { after = true; });
    EXPECT_TRUE(awaitWorkers([&] { return delivered && after; }));
    EXPECT_EQ(delivered, std::shared_ptr<const Pixels>()) << "the failure, as a decoding that found no picture";
}

}  // namespace
}  // namespace kestal::test
