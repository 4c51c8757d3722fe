#pragma once

#include "platform/audio/audio_clip.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace ludo {

// The preference "sfk_key" reads "ON" (its default): Ludo's sound effects play.
bool SoundEffectsOn();
// Every Ludo one-shot: played on the source only while the preference "sfk_key" reads "ON". A
// missing source or clip plays nothing.
void PlayOneShotAudio(platform::AudioSource* source, const platform::AudioClipHandle& clip,
                      float volume);
// The sound source a Ludo component adds to its object when the scene starts.
platform::AudioSource* AddSoundSource(platform::GameObject& object);

}  // namespace ludo
