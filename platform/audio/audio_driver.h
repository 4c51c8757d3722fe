#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace platform {

// A playing sound of the audio system: one clip started once (a one-shot or a source's clip).
using VoiceId = std::uint64_t;

enum class AudioDriverKind { Mixer, Silent };

// What actually makes (or pretends to make) the sound. Every call comes from the main thread;
// a driver registers no callback that runs on the audio thread.
class AudioDriver {
 public:
  virtual ~AudioDriver() = default;
  virtual AudioDriverKind kind() const = 0;
  // Gets a clip ready to start without delay.
  virtual void Preload(const AudioClip& /*clip*/) {}
  // Starts the clip at a final volume (0..1) and pitch; false when it cannot play.
  virtual bool Start(VoiceId voice, const AudioClip& clip, float volume, float pitch,
                     bool loop) = 0;
  // Ends the voice and forgets it; harmless for a voice that has ended or never started.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Started and not at its end yet (a paused voice is active).
  virtual bool IsActive(VoiceId voice) = 0;
};

}  // namespace platform
