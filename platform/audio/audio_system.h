#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_driver.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

enum class AudioDriverChoice {
  // The setting KIVANTA_AUDIO_DRIVER ("mixer", "silent") when set; otherwise silent when
  // SDL_AUDIODRIVER is "dummy", else the mixer, going on silent when the device fails.
  Automatic,
  Mixer,  // the mixer, going on silent when the device fails
  Silent,
};

struct AudioOptions {
  AudioDriverChoice driver = AudioDriverChoice::Automatic;
  int channels = 32;  // mixing channels at the start; more are added when all are busy
};

// One start of a clip, as the audio system recorded it.
struct PlayedClip {
  std::string name;  // the clip's name ("tap")
  std::string path;  // as loaded ("Sounds/tap")
  float volume = 1;  // asked for: the source's volume times the one-shot's scale
  bool loop = false;
  bool oneShot = false;
  bool muted = false;
  double time = 0;  // real seconds since the engine started
};

struct VoiceRequest {
  AudioClipHandle clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool oneShot = false;
};

// The engine's sound: starts, stops and pauses voices on a driver, applies the master volume
// and the global pause (the listener's pause, and the application pause), and records every
// start so tests can check what played. AudioSource is the usual way in.
class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine, AudioOptions options = {});
  // On a given driver (tests).
  AudioSystem(Engine& engine, std::unique_ptr<AudioDriver> driver);
  ~AudioSystem() override;

  // The audio system of the current engine, or nullptr.
  static AudioSystem* Find();

  AudioDriverKind driverKind() const { return driver_->kind(); }
  AudioDriver& driver() { return *driver_; }

  // 0 when nothing plays (no clip, undecodable clip, no free channel).
  VoiceId Start(const VoiceRequest& request);
  void Stop(VoiceId voice);
  void SetVoicePaused(VoiceId voice, bool paused);
  void SetVoiceVolume(VoiceId voice, float volume, bool mute);
  // Started and not ended yet; a paused voice is active.
  bool IsActive(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  int ActiveVoiceCount() const;

  // Scales every voice, 0..1.
  float masterVolume() const { return master_volume_; }
  void SetMasterVolume(float volume);
  // The listener's pause: every voice holds while it is set.
  bool pause() const { return listener_paused_; }
  void SetPause(bool paused);

  const std::vector<PlayedClip>& PlayedClips() const { return played_; }
  void ClearPlayed() { played_.clear(); }

  void Preload(const AudioClip& clip) { driver_->Preload(clip); }

  // Watched by the sources, which may outlive it in odd teardown orders.
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

  void OnPhase(FramePhase phase) override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Voice {
    AudioClipHandle clip;
    float volume = 1;
    bool mute = false;
    bool paused = false;
  };
  float DriverVolume(const Voice& voice) const;
  bool GloballyPaused() const { return listener_paused_ || application_paused_; }
  void ApplyPause();
  void Record(const VoiceRequest& request);

  Engine& engine_;
  std::unique_ptr<AudioDriver> driver_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_voice_ = 1;
  float master_volume_ = 1;
  bool listener_paused_ = false;
  bool application_paused_ = false;
  std::vector<PlayedClip> played_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace platform
