// Music and effects, each test once on SDL's dummy device and once with no device at all.
#include "audio/Audio.h"

#include "platform/ServiceTest.h"

namespace kestal {
namespace {

using namespace testing;

/// A minute of 8-bit mono, so that nothing ends by itself during a test.
std::string longWave() {
    using namespace std::string_literals;
    // 60 * 8000 gives 480,000 samples of one byte each, which is also the size of the data chunk.
    constexpr std::uint32_t rate = 8000, samples = 60 * rate;
    // Copies the number's bytes as they lie in memory. WAVE wants the lowest byte first, so this
    // holds on a little-endian machine.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), sizeof value); };
    const auto chunk = [&](const char* name, const std::string& content) {
        return name + word(content.size()) + content;
    };
    // PCM, one channel, the rate, then bytes per second, one byte per frame and 8 bits (octal 10).
    // The two rates are equal because a frame is a single byte. The s suffix keeps the zero bytes,
    // which would end a plain literal.
    const auto format = "\1\0\1\0"s + word(rate) + word(rate) + "\1\0\10\0"s;
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", std::string(samples, '\x80')));
}

class Sound : public test::ServiceTest, public WithParamInterface<bool> {
protected:
    Sound() {
        for (const auto* name : {"music.wav", "death.wav", "march.wav", "win.wav"})
            files::replace(packaged / name, longWave());
        // Has to be set before audio::open() for SDL to choose by it. hasDevice can be read here
        // already, as members are initialised before the constructor's body runs.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "absent", true);
        EXPECT_EQ(audio::open(), hasDevice);
        // Tests compare the whole log, so lines from opening must not be in it.
        logged.clear();
    }
    ~Sound() override { audio::close(); }

    const bool hasDevice = GetParam();
};

TEST_P(Sound, MusicResumesOnlyIfItWasPaused) {
    audio::playMusic("music.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());

    // Music that was stopped is not paused, so a pause and a resume after it must start nothing.
    audio::stopMusic();
    audio::pauseMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_P(Sound, AnIdStopsOnlyItsOwnPlaying) {
    const auto first = audio::playEffect("march.wav", true);
    audio::playEffect("march.wav", true);
    audio::stopEffect(first);
    EXPECT_EQ(audio::playingEffectCount(), 1);

    // The id is stale by now. Stopping it again must leave both the second march and the new
    // effect playing, so the count stays at 2.
    audio::playEffect("win.wav", true);
    audio::stopEffect(first);
    EXPECT_EQ(audio::playingEffectCount(), 2);
    audio::stopAllEffects();
    EXPECT_EQ(audio::playingEffectCount(), 0);
}

TEST_P(Sound, ACrowdIsDecodedOnceAndLeavesRoomForOthers) {
    int heard = 0;
    audio::observe([&](const std::string& name) { heard += name == "death.wav"; });
    audio::playEffect("death.wav");
    // With the file gone, the 499 plays that follow can succeed only from what the first one kept.
    std::filesystem::remove(packaged / "death.wav");
    for (int i = 1; i < 500; ++i) {
        EXPECT_NE(audio::playEffect("death.wav"), audio::noEffect);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    audio::observe({});
    EXPECT_EQ(heard, 500);

    // On a device the same effect sounds at most three times at once, however often it is played.
    // Without one, an effect that plays once is not counted as playing, while a looped one is,
    // hence the + 1 in both cases.
    const int crowd = hasDevice ? 3 : 0;
    EXPECT_EQ(audio::playingEffectCount(), crowd);
    audio::playEffect("march.wav", true);
    EXPECT_EQ(audio::playingEffectCount(), crowd + 1);
}

TEST_P(Sound, BadFilesAreLoggedByName) {
    EXPECT_EQ(audio::playEffect("none.mp3"), audio::noEffect);
    audio::playMusic("../none.mp3", true);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("none.mp3"), HasSubstr("../none.mp3")));
    // Content that cannot be decoded is expected to be noticed only on a device; a missing file is
    // noticed either way.
    if (!hasDevice) return;

    files::replace(packaged / "broken.mp3", "not a sound");
    EXPECT_EQ(audio::playEffect("broken.mp3"), audio::noEffect);
    EXPECT_THAT(logged.back(), HasSubstr("broken.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Audio, Sound, Bool(), [](const auto& info) { return info.param ? "OnADevice" : "Silent"; });

}  // namespace
}  // namespace kestal
