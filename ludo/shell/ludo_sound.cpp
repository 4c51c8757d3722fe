/*
 * Gates one-shot sounds on the stored effects preference and makes audio sources for Ludo
 * components. The preference is read at each call, so a change counts from the next sound on.
 */
#include "ludo/shell/ludo_sound.h"

#include "ludo/engine/ludo_local_storage.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace ludo {

bool SoundEffectsOn() {
  return Ludo_LocalStorage::getInstance().getSoundStatus(Ludo_SOUND_TYPE::SFX) ==
         Ludo_Constants::ON_KEY;
}

void PlayOneShotAudio(platform::AudioSource* source, const platform::AudioClipHandle& clip,
                      float volume) {
  if (source == nullptr || clip == nullptr || !SoundEffectsOn()) return;
  source->PlayOneShot(clip, volume);
}

platform::AudioSource* AddSoundSource(platform::GameObject& object) {
  auto* source = object.AddComponent<platform::AudioSource>();
  // Turned off so that a source makes no sound until code asks it to.
  source->SetPlayOnAwake(false);
  return source;
}

}  // namespace ludo
