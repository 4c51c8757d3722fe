#pragma once

#include "app/frame/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
}

namespace ludo {

// The Ludo music and button sounds, for the whole run from the first Ludo scene on. Sound
// effects play only while "sfk_key" reads "ON"; the music follows "music_key".
class Ludo_AudioController : public hub::Singleton<Ludo_AudioController> {
 public:
  static constexpr float kMusicVolume = 0.5f;

  platform::Handle<platform::AudioSource> audioSource;  // the button sounds
  platform::AudioClipHandle sfx_ButtonClick, sfx_ButtonClickCute, sfx_ButtonClickClose;
  platform::Handle<platform::AudioSource> musicSource;  // loops its own clip, "ludo_music"

  // Registers (a duplicate destroys itself), then adds the two sources and loads the clips
  // that no one set.
  void Awake() override;

  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);
  // Music "ON": the loop starts unless it plays; otherwise it stops.
  void playBgMusic();
  void StopBgm();
  void SetMusicVolume(float volume);
};

}  // namespace ludo
