#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_driver.h"
#include "platform/core/component.h"

namespace platform {

class AudioSystem;

// A sound player on a game object: its own clip (played, looped, paused) and any number of
// one-shots at once. The volume and mute apply at once to everything it plays; the pitch and
// the loop flag are read when a sound starts (the pitch by resampling the clip). Disabling or
// destroying the component stops all of its sounds.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipHandle& clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(AudioClipHandle clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays the clip when the component is enabled (the engine's default is on).
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool value) { play_on_awake_ = value; }

  // Starts the clip from its beginning (again, when it plays).
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are; Play starts over, UnPause goes on.
  void Pause();
  void UnPause();
  // The clip or a one-shot sounds (a paused source is not playing).
  bool isPlaying() const;
  // Plays a clip once over whatever plays, at volume() x volumeScale.
  void PlayOneShot(const AudioClipHandle& clip, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    VoiceId id = 0;
    float scale = 1;  // a one-shot's volume scale; 1 for the clip
  };
  AudioSystem* System() const;
  bool CanPlay() const;
  void ForgetEnded();
  void ApplyVolume();
  void StopAll();

  AudioClipHandle clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool paused_ = false;
  Voice clip_voice_;
  std::vector<Voice> one_shots_;
  mutable AudioSystem* system_ = nullptr;
  mutable std::weak_ptr<LifeToken> system_life_;
};

}  // namespace platform
