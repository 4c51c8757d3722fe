#pragma once

#include <functional>
#include <unordered_map>

#include "platform/audio/audio_driver.h"

namespace platform {

// Opens no device and makes no sound, but keeps time like a real one: a voice is active for
// its clip's length (divided by its pitch) of unpaused time on the given clock, a looping one
// until it is stopped. Tests and CI run on it.
class SilentDriver final : public AudioDriver {
 public:
  explicit SilentDriver(std::function<double()> now) : now_(std::move(now)) {}

  AudioDriverKind kind() const override { return AudioDriverKind::Silent; }
  bool Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId /*voice*/, float /*volume*/) override {}
  bool IsActive(VoiceId voice) override;

 private:
  struct Voice {
    double duration = 0;  // seconds of play to the end
    bool loop = false;
    double playedBefore = 0;  // play time before the last resume
    double resumedAt = 0;
    bool paused = false;
  };
  double Played(const Voice& voice) const;

  std::function<double()> now_;
  std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace platform
