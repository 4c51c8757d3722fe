#pragma once

#include "app/frame/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

namespace hub {

// The hub music loop, for the whole run. It plays while the profile's music flag is on; the
// flag's setter calls CheckPlay.
class KV_GameMusic : public Singleton<KV_GameMusic> {
 public:
  static constexpr float kVolume = 0.5f;

  platform::Handle<platform::AudioSource> _bgSource;
  platform::AudioClipHandle _bgMusic;

  void Start() override { CheckPlay(); }
  // Music on: the loop starts (from its beginning) at half volume. Off: a playing loop stops.
  void CheckPlay();
};

}  // namespace hub
