#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/audio/audio_driver.h"

namespace platform {

// SDL_mixer. Every voice gets a channel of its own (a looping source too, with loops = -1, so
// several loops can play at once). No mixer callback is registered: the driver asks the mixer
// whether a channel still plays, so none of our state is touched from the audio thread.
// SDL_mixer is one per process: a second driver cannot open while one is open. SDL's audio
// subsystem stays up once started (see StartSdlAudio): closing the driver closes the device.
class MixerDriver final : public AudioDriver {
 public:
  // Nullptr with the reason in *error when the device does not open.
  static std::unique_ptr<MixerDriver> Open(int channels, std::string* error);
  ~MixerDriver() override;

  AudioDriverKind kind() const override { return AudioDriverKind::Mixer; }
  void Preload(const AudioClip& clip) override;
  bool Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) override;

  int frequency() const { return frequency_; }
  int outputChannels() const { return output_channels_; }
  int mixingChannels() const { return static_cast<int>(channel_owner_.size()); }

 private:
  // A decoded clip in the device's format; resampled copies (for a pitch) own their samples.
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> samples;
  };
  MixerDriver(int frequency, Uint16 format, int outputChannels, int channels);
  Mix_Chunk* ChunkFor(const AudioClip& clip, int pitchPercent);
  int FreeChannel();
  // The channel the voice still owns, or -1.
  int ChannelOf(VoiceId voice) const;

  int frequency_;
  Uint16 format_;
  int output_channels_;
  std::map<std::pair<std::uint64_t, int>, std::unique_ptr<Chunk>> chunks_;
  std::unordered_set<std::uint64_t> undecodable_;
  std::vector<VoiceId> channel_owner_;  // 0: free
  std::unordered_map<VoiceId, int> voice_channel_;
  bool warned_full_ = false;
};

}  // namespace platform
