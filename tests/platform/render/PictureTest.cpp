// Pictures decoded ahead of their first draw on worker threads, and a window that shows no frame without them.
#include <SDL_image.h>

#include <thread>

#include "base/Utf8.h"
#include "gui/Label.h"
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
    EXPECT_LE(texture::preparedBytes(), texture::preparedBudget);
    EXPECT_TRUE(std::ranges::any_of(textures, [](const Texture* each) { return !each->isUnderWay(); }));
    // The workers take time of the machine, not of the game.
    for (int tries = 0; tries < 3000 && std::ranges::any_of(textures, &Texture::isUnderWay); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
    EXPECT_TRUE(std::ranges::none_of(textures, &Texture::isUnderWay));
    EXPECT_LE(texture::preparedBytes(), texture::preparedBudget);
}

TEST_F(Pictures, AKeptSheetGoesToTheDriverOnlyWhileTheScreenStandsStill) {
    NoLifecycle application;
    Sprite* moving = show("tubiao2.png");
    moving->run(act::forever(act::rotateBy(1, 360)));
    pictures::keepReady("skills.plist");
    Texture* sheet = nullptr;
    for (int frames = 0; frames < 600 && !(sheet && sheet->isPrepared()); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        offscreen().runFrame(application);
        if (!sheet && pictures::areFramesRead("skills.plist")) sheet = pictures::find("arrow_rain_0002.png")->texture;
    }
    ASSERT_TRUE(sheet && sheet->isPrepared()) << "its pixels are prepared at once";
    for (int frame = 0; frame < 10; ++frame) offscreen().runFrame(application);
    EXPECT_TRUE(sheet->isPrepared()) << "a moving screen has no time for its copy";

    moving->stopActions();
    for (int frame = 0; frame < 3; ++frame) offscreen().runFrame(application);
    EXPECT_FALSE(sheet->isPrepared()) << "a still one has";
    sheet->prepare();
    EXPECT_FALSE(sheet->isUnderWay()) << "and it stays with the driver";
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
    EXPECT_TRUE(waitUntil([] { return pictures::areFramesRead("skills.plist"); }));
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
    EXPECT_TRUE(waitUntil([] { return pictures::areFramesRead("junk.plist"); }));
    pictures::addFrames("junk.plist");
    EXPECT_TRUE(logged("junk.plist"));
}

}  // namespace
}  // namespace kestal::test
