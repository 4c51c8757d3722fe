/*
 * Gates carrom's one-shot sounds behind a stored setting, and wraps the making of sources and the
 * loading of clips.
 */
#include "carrom/common/carrom_sound.h"

#include "carrom/common/constants.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"

namespace carrom {

// The setting is read from the preferences at each call, so a change counts from the next sound
// on; any stored text other than "1" means off.
bool SoundEffectsOn() {
  return platform::PlayerPrefs::GetString(Constants::SETTING_SFX, Constants::TRUE_INT) ==
         Constants::TRUE_INT;
}

bool MusicOn() {
  return platform::PlayerPrefs::GetString(Constants::SETTING_MUSIC, Constants::TRUE_INT) ==
         Constants::TRUE_INT;
}

void PlayOneShotAudio(platform::AudioSource* source, const platform::AudioClipHandle& clip,
                      float volume) {
  if (source == nullptr || clip == nullptr || !SoundEffectsOn()) return;
  source->PlayOneShot(clip, volume);
}

platform::AudioSource* AddSoundSource(platform::GameObject& object) {
  auto* source = object.AddComponent<platform::AudioSource>();
  // Keeps the new source silent until something is played on it explicitly.
  source->SetPlayOnAwake(false);
  return source;
}

platform::AudioClipHandle LoadClip(std::string_view path) {
  return platform::AudioClip::Load(path);
}

}  // namespace carrom
