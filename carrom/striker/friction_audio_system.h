#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
}

namespace carrom {

// The striker's sliding sound: a loop on its own source, started at a volume while sound
// effects are on.
class FrictionAudioSystem : public platform::Component {
 public:
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle sfx_strikerBoard;
  bool isClassValid = false;

  void Start() override;
  void playAudioClip(float volume);
  void pauseMusic();
  void stopMusic();
};

}  // namespace carrom
