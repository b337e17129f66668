// One piece of background music and any number of sound effects, by file name. Game's thread only.
// Without a device everything is silent, but keeps its state and still reports missing files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kestal::audio {

/// Names one playing of an effect; never used twice.
using EffectId = std::uint32_t;
constexpr EffectId noEffect = 0;

/// Opens the default device; false when there is none.
bool open();

/// Stops everything and lets go of the device and of the loaded sounds.
void close();

void preloadMusic(const std::string& name);

/// Starts from the beginning, in place of whatever was playing.
void playMusic(const std::string& name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();

/// False while the music is paused.
bool isMusicPlaying();

/// A crowd that makes the same sound is heard as a few voices, so that it drowns no other effect.
/// Yields `noEffect` for a missing file.
EffectId playEffect(const std::string& name, bool loop = false);

/// Does nothing once that playing has ended.
void stopEffect(EffectId id);
void stopAllEffects();

/// How many effects can be heard now. Without a device only the looping ones last long enough to count.
int playingEffectCount();

/// Volumes run from 0 to 1 and start at 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
float musicVolume();
float effectsVolume();

/// Tells `observer` the name of all music and every effect that is asked for, audible or not.
void observe(std::function<void(const std::string& name)> observer);

}  // namespace kestal::audio
