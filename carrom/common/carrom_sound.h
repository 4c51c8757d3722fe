#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace carrom {

// The carrom sound gates: "settings_sfx" and "settings_music" read "1" (their default).
bool SoundEffectsOn();
bool MusicOn();
// Every carrom one-shot: played on the source only while sound effects are on. A missing source
// or clip plays nothing.
void PlayOneShotAudio(platform::AudioSource* source, const platform::AudioClipHandle& clip,
                      float volume);
// The sound source a carrom component adds to its object when it starts.
platform::AudioSource* AddSoundSource(platform::GameObject& object);
// A packaged clip by its resource path ("Sounds/sfx_goal").
platform::AudioClipHandle LoadClip(std::string_view path);

}  // namespace carrom
