// Pictures decoded ahead of their first draw on worker threads, and a window that shows no frame without them.
#include <SDL_image.h>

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

class Pictures : public Stage {
protected:
    Pictures() {
        director->replaceScene(Node::create());
        frame();
    }
    ~Pictures() override {
        offscreen().setPatient(false);
        director->end();
    }

    Sprite* show(const std::string& picture) {
        auto* sprite = Sprite::create(picture);
        sprite->setPosition(winSize().centre());
        scene()->addChild(sprite);
        return sprite;
    }

    /// More than the driver's copies may take.
    static std::vector<std::string> largePictures() {
        std::vector<std::string> names;
        for (const auto* backdrop : {"arena", "camp", "campaign", "hall", "school", "tavern", "title", "tower"})
            names.push_back(fmt::format("backdrop/{}.jpg", backdrop));
        for (int general = 1001; general <= 1036; ++general) names.push_back(fmt::format("{}.png", general));
        return names;
    }

    /// The workers take time of the machine, not of the game.
    bool awaitWorkers(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 3000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame();
        }
        return condition();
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
        const auto pixels = texture::decode(path, kind, Size(expected->w, expected->h));
        ASSERT_TRUE(pixels) << file;
        const Surface converted(SDL_ConvertSurfaceFormat(expected.get(), pixels->format, 0));
        // An opaque picture's fourth byte is not drawn.
        const std::uint32_t drawn = pixels->blends ? 0xffffffff : 0x00ffffff;
        int differing = 0;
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
    for (; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
    EXPECT_LE(frames, 20) << "a slow worker is not waited for long";
    EXPECT_EQ(offscreen().drawNow().quads, 2);
}

TEST_F(Pictures, AFrameMakesNoDriversCopyLargerThanItHasTheTimeFor) {
    offscreen().setPatient(true);
    // A backdrop's copy is made in a frame that has done no other work ahead; a sheet kept whole, which is larger,
    // waits for as long as the frame may wait for it.
    for (const auto& [file, fewestFrames, mostFrames] :
         {std::tuple{"backdrop/hall.jpg", 0, 2}, {"soldier.pvr.ccz", 15, 25}}) {
        Texture* picture = pictures::texture(file);
        store().ask(*picture);
        ASSERT_TRUE(awaitWorkers([&] { return stateOf(*picture) != PictureStore::State::decoding; })) << file;
        show(file);
        int frames = 0;
        for (; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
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
        const std::string name = std::filesystem::relative(entry.path(), KESTAL_RESOURCES).generic_string();
        const bool isPicture = name.ends_with(".jpg") || name.ends_with(".png") || name.ends_with(".pvr.ccz");
        if (!entry.is_regular_file() || !isPicture || madeAhead.contains(name)) continue;
        ++pictureFiles;
        const Texture* picture = pictures::texture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_LE(picture->size().width * picture->size().height, PictureStore::largestCopyInFrame) << name;
    }
    EXPECT_GT(pictureFiles, 100);
}

TEST_F(Pictures, TheFramesOfASheetInPagesLieOnTheirPages) {
    const auto icon = files::read("tubiao2.png");
    ASSERT_TRUE(icon);
    files::setSearchPaths({dataFolder.path()});
    files::replace(dataFolder / "first.png", *icon);
    files::replace(dataFolder / "second.png", *icon);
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
    pictures::keepReady("paged.plist");
    ASSERT_TRUE(pictures::find("one.png") && pictures::find("two.png"));
    EXPECT_EQ(pictures::find("one.png")->texture, pictures::texture("first.png"));
    EXPECT_EQ(pictures::find("two.png")->texture, pictures::texture("second.png"));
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
    const int complete = offscreen().drawNow().quads;

    label->setText(characters(U'\u5000'));
    offscreen().setPatient(true);
    Canvas::Statistics drawn = offscreen().drawNow();
    EXPECT_TRUE(drawn.incomplete);
    EXPECT_LT(drawn.quads, complete) << "the frame leaves out what it had no time for";
    int frames = 1;
    for (; frames < 200 && drawn.incomplete; ++frames) {
        frame();
        drawn = offscreen().drawNow();
    }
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
    EXPECT_LE(store().decodedBytes(), PictureStore::decodedBudget);
    EXPECT_TRUE(std::ranges::any_of(textures, std::not_fn(decoding)));
    EXPECT_TRUE(awaitWorkers([&] { return std::ranges::none_of(textures, decoding); }));
    EXPECT_LE(store().decodedBytes(), PictureStore::decodedBudget);
}

TEST_F(Pictures, PixelsThatArriveWhileTheStoreIsFullFreeNoPictureStillToBeLookedAt) {
    // The store's budget for the driver's copies, filled with pictures drawn every frame.
    for (const std::string& picture : largePictures()) show(picture);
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
    picture->removeFromParent();
    std::vector<Sprite*> others;
    for (const std::string& name : largePictures()) {
        if (name != "backdrop/hall.jpg") others.push_back(show(name));
    }
    for (int frames = 0; frames < 60 && offscreen().drawNow().incomplete; ++frames) frame();
    for (Sprite* other : others) other->removeFromParent();

    // Asked for again halfway through the time that pixels may wait, and still waiting when that time has run out
    // since the first decoding, in a frame that has no time to send them.
    std::this_thread::sleep_until(firstDecoded + PictureStore::longestWait / 2);
    const Handle<Frame> again = pictures::find("backdrop/hall.jpg");
    awaitWorkers([&] { return stateOf(*again->texture) != PictureStore::State::decoding; });
    std::this_thread::sleep_until(firstDecoded + PictureStore::longestWait + std::chrono::milliseconds(300));
    frame();
    pictures::find("tubiao2.png");
    workAhead::spend(workAhead::secondsPerFrame);
    offscreen().drawNow();
    EXPECT_EQ(stateOf(*again->texture), PictureStore::State::decoded) << "the pixels decoded again are still there";
}

TEST_F(Pictures, AKeptSheetGoesToTheDriverOnlyWhileTheScreenStandsStill) {
    NoLifecycle application;
    Sprite* moving = show("tubiao2.png");
    moving->run(act::forever(act::rotateBy(1, 360)));
    pictures::keepReady("skills.plist");
    Texture* sheet = nullptr;
    const auto decoded = [&] { return sheet && stateOf(*sheet) == PictureStore::State::decoded; };
    for (int frames = 0; frames < 600 && !decoded(); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        offscreen().runFrame(application);
        if (!sheet && pictures::areFramesRead("skills.plist")) sheet = pictures::find("arrow_rain_0002.png")->texture;
    }
    ASSERT_TRUE(decoded()) << "its pixels are decoded at once";
    for (int frame = 0; frame < 10; ++frame) offscreen().runFrame(application);
    EXPECT_TRUE(decoded()) << "a moving screen has no time for its copy";

    moving->stopActions();
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "a still one has";
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_EQ(stateOf(*sheet), PictureStore::State::onDriver) << "and it stays with the driver";
}

TEST_F(Pictures, AFrameListReadAheadHasTheFramesOfOneReadAtOnce) {
    const auto placeOf = [](const char* name) {
        const Frame* frame = pictures::find(name);
        const auto corners = [](Rect rect) { return std::array{rect.left(), rect.bottom(), rect.right(), rect.top()}; };
        return std::tuple(corners(frame->source), corners(frame->trimmed), frame->size.width, frame->size.height,
                          frame->texture->size().width);
    };
    pictures::addFrames("skills.plist");
    const auto readAtOnce = placeOf("arrow_rain_0002.png");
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
    wait(0.5f);
    EXPECT_EQ(placeOf("arrow_rain_0002.png"), readAtOnce);
}

TEST_F(Pictures, ABrokenFrameListReadAheadIsLoggedWhenItIsAdded) {
    tolerateMissing();
    files::setSearchPaths({dataFolder.path()});
    files::replace(dataFolder / "junk.plist", "<plist><dict>");
    pictures::readFramesAhead("junk.plist");
    EXPECT_TRUE(awaitWorkers([] { return pictures::areFramesRead("junk.plist"); }));
    pictures::addFrames("junk.plist");
    EXPECT_TRUE(logged("junk.plist"));
}

}  // namespace
}  // namespace kestal::test
