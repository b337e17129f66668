/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer, with all state in a
 * single mixer object. A name goes through load, which decodes its file once and caches the
 * outcome; playEffect then picks a voice, whose index is also the SDL_mixer channel. The voices
 * and the music state are kept up with or without a device, and calls into SDL_mixer are made only
 * when there is one. Volumes, observer and the id counter outlive close, while the caches do not.
 */
#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "base/Owned.h"
#include "storage/Files.h"

namespace kestal::audio {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int voiceCount = 32;
constexpr int voicesPerEffect = 3;
// SDL_mixer reads -1 as all channels when setting a volume, and as endless repetition when given
// as a loop count; 0 loops plays a sound once.
constexpr int everyVoice = -1;
constexpr int forever = -1;

/// Two starts of one effect closer than this would only sound like one, twice as loud.
constexpr std::chrono::milliseconds shortestRepeat{60};

template <class Data>
struct Sound {
    // With a device, the file was decoded; without one, it was merely found.
    bool usable = false;
    std::shared_ptr<Data> data;  ///< Null without a device.
    Clock::time_point lastStart;
};
using Effect = Sound<Mix_Chunk>;
using Music = Sound<Mix_Music>;

struct Voice {
    EffectId id = noEffect;
    // Points into mixer.effects. An unordered_map never moves its elements as it grows, so this
    // holds until close clears the cache, which it does after emptying the voices.
    const Effect* effect = nullptr;
    bool loops = false;
};

enum class MusicState { stopped, playing, paused };

struct Mixer {
    bool hasDevice = false;
    std::unordered_map<std::string, Effect> effects;
    std::unordered_map<std::string, Music> music;
    std::array<Voice, voiceCount> voices;
    EffectId lastId = noEffect;
    MusicState musicState = MusicState::stopped;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::function<void(const std::string&)> observer;
};

/// Never destroyed: the device's thread may still be mixing when the process exits.
Mixer& mixer = *new Mixer;

void decode(const std::string& path, Effect& effect) {
    // Left to close the file itself, the mixer leaks it when it does not know the format.
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    effect.data = {Mix_LoadWAV_RW(file.get(), false), Mix_FreeChunk};
}

void decode(const std::string& path, Music& music) { music.data = {Mix_LoadMUS(path.c_str()), Mix_FreeMusic}; }

/// Looks for, decodes or complains about each file once.
template <class Data>
Sound<Data>& load(std::unordered_map<std::string, Sound<Data>>& cache, const std::string& name) {
    // A failed file keeps its entry too, so asking again neither searches nor logs a second time.
    const auto [entry, isNew] = cache.try_emplace(name);
    auto& sound = entry->second;
    if (!isNew) return sound;
    const auto path = files::find(name);
    if (!path.empty() && mixer.hasDevice) decode(path, sound);
    sound.usable = mixer.hasDevice ? sound.data != nullptr : !path.empty();
    if (!sound.usable) log::missing("Sound {} is {}", name, path.empty() ? "missing" : "broken");
    return sound;
}

// Without a device a one-shot is over at once, while a loop stays busy until silenced. With one, a
// finished one-shot leaves its entry in the voice, so the entry alone does not prove that it
// sounds.
bool isBusy(int voice) { return mixer.hasDevice ? Mix_Playing(voice) != 0 : mixer.voices[voice].loops; }

// A repeat after 50 ms is refused outright; after 70 ms it is refused only if three voices still
// play the effect.
bool isCrowded(const Effect& effect) {
    if (Clock::now() - effect.lastStart < shortestRepeat) return true;
    int sounding = 0;
    for (int voice = 0; voice < voiceCount; ++voice) sounding += mixer.voices[voice].effect == &effect && isBusy(voice);
    return sounding >= voicesPerEffect;
}

/// A free voice, or else the one whose effect started first, loops last.
int voiceToUse() {
    for (int voice = 0; voice < voiceCount; ++voice) {
        if (!isBusy(voice)) return voice;
    }
    // False sorts before true, so one-shots go first, then lower ids. Among a loop with id 3 and
    // one-shots 8 and 12, 8 gives way.
    const auto worth = [](const Voice& voice) { return std::pair(voice.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(mixer.voices, {}, worth) - mixer.voices.begin());
}

void silence(int voice) {
    mixer.voices[voice] = {};
    if (mixer.hasDevice) Mix_HaltChannel(voice);
}

void applyVolumes() {
    if (!mixer.hasDevice) return;
    Mix_VolumeMusic(static_cast<int>(mixer.musicVolume * MIX_MAX_VOLUME));
    Mix_Volume(everyVoice, static_cast<int>(mixer.effectsVolume * MIX_MAX_VOLUME));
}

}  // namespace

bool open() {
    // Also drops entries cached without a device, which may count as usable but hold no data.
    close();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        log::info("No audio device ({}): the game is silent", SDL_GetError());
        // Undoes the successful start of the subsystem when only opening the device failed.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer.hasDevice = true;
    Mix_AllocateChannels(voiceCount);
    applyVolumes();
    return true;
}

void close() {
    // Playing stops before the sounds are freed, and they are freed before the mixer closes,
    // because their deleters call into it.
    stopMusic();
    stopAllEffects();
    mixer.effects.clear();
    mixer.music.clear();
    if (!std::exchange(mixer.hasDevice, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadMusic(const std::string& name) { load(mixer.music, name); }

void playMusic(const std::string& name, bool loop) {
    if (mixer.observer) mixer.observer(name);
    // The old music ends even if the new file turns out to be missing.
    stopMusic();
    const Music& music = load(mixer.music, name);
    if (!music.usable) return;
    mixer.musicState = MusicState::playing;
    if (mixer.hasDevice) Mix_PlayMusic(music.data.get(), loop ? forever : 0);
}

void stopMusic() {
    mixer.musicState = MusicState::stopped;
    if (mixer.hasDevice) Mix_HaltMusic();
}

void pauseMusic() {
    if (mixer.musicState != MusicState::playing) return;
    mixer.musicState = MusicState::paused;
    if (mixer.hasDevice) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer.musicState != MusicState::paused) return;
    mixer.musicState = MusicState::playing;
    if (mixer.hasDevice) Mix_ResumeMusic();
}

// The state stays at playing when a piece runs out, so the device is asked as well. Without a
// device, even an unlooped piece counts until it is stopped.
bool isMusicPlaying() { return mixer.musicState == MusicState::playing && (!mixer.hasDevice || Mix_PlayingMusic()); }

EffectId playEffect(const std::string& name, bool loop) {
    if (mixer.observer) mixer.observer(name);
    Effect& effect = load(mixer.effects, name);
    if (!effect.usable) return noEffect;
    const EffectId id = ++mixer.lastId;
    // A crowded one-shot still gets its own id, though no voice carries it, so stopping it later
    // finds nothing. Loops skip this check.
    if (!loop && isCrowded(effect)) return id;
    const int voice = voiceToUse();
    // Overwriting the entry makes the id of a displaced effect match nothing, so a late stopEffect
    // cannot cut off its successor.
    mixer.voices[voice] = {id, &effect, loop};
    effect.lastStart = Clock::now();
    if (mixer.hasDevice) Mix_PlayChannel(voice, effect.data.get(), loop ? forever : 0);
    return id;
}

void stopEffect(EffectId id) {
    for (int voice = 0; voice < voiceCount; ++voice) {
        if (mixer.voices[voice].id == id) silence(voice);
    }
}

void stopAllEffects() {
    for (int voice = 0; voice < voiceCount; ++voice) silence(voice);
}

int playingEffectCount() {
    int count = 0;
    for (int voice = 0; voice < voiceCount; ++voice) count += isBusy(voice);
    return count;
}

void setMusicVolume(float volume) {
    mixer.musicVolume = std::clamp(volume, 0.f, 1.f);
    // Without a device the volume is only stored; the next successful open applies it.
    applyVolumes();
}

void setEffectsVolume(float volume) {
    mixer.effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

float musicVolume() { return mixer.musicVolume; }

float effectsVolume() { return mixer.effectsVolume; }

void observe(std::function<void(const std::string& name)> observer) { mixer.observer = std::move(observer); }

}  // namespace kestal::audio
