/*
 * Loads the sliding clip once in Start, then starts, pauses or stops one looping source on
 * request. Play requests may come every frame, because a source that is already playing only gets
 * the new volume.
 */
#include "carrom/striker/friction_audio_system.h"

#include "carrom/common/carrom_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace carrom {

void FrictionAudioSystem::Start() {
  sfx_strikerBoard = LoadClip("Sounds/sfx_strikerboard");
  platform::AudioSource* source = AddSoundSource(gameObject());
  source->SetLoop(true);
  source->SetClip(sfx_strikerBoard);
  audioSource = source;
  // Without a clip this stays false and playAudioClip does nothing.
  isClassValid = sfx_strikerBoard != nullptr;
}

void FrictionAudioSystem::playAudioClip(float volume) {
  platform::AudioSource* source = audioSource.Get();
  if (!isClassValid || source == nullptr || !SoundEffectsOn()) return;
  source->SetVolume(volume);
  if (!source->isPlaying()) source->Play();
}

void FrictionAudioSystem::pauseMusic() {
  // Pauses only a playing source, so repeated calls from a frame loop have no effect.
  if (platform::AudioSource* source = audioSource.Get(); source != nullptr && source->isPlaying()) {
    source->Pause();
  }
}

void FrictionAudioSystem::stopMusic() {
  if (platform::AudioSource* source = audioSource.Get(); source != nullptr && source->isPlaying()) {
    source->Stop();
  }
}

}  // namespace carrom
