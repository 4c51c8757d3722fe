/*
 * Plays sounds for a component: one main clip voice, which a new Play replaces, and any number of
 * overlapping one-shots. The source keeps only voice ids and its own settings; the audio system
 * does the playing and is looked up through System() on each operation. Volume and mute changes
 * are stored first and then pushed to the live voices, so they also apply to later starts.
 * Disabling or destroying the source stops everything it started.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"

namespace platform {

AudioSource::~AudioSource() {
  // The audio system may already be gone here; System() then gives null and only the source's own
  // records are cleared.
  StopAll();
}

AudioSystem* AudioSource::System() const {
  if (system_ != nullptr) {
    // The cached pointer may outlive its system, so the life token is checked before the pointer
    // is used. The call that notices the end returns null, and the next one searches again.
    const auto life = system_life_.lock();
    if (life != nullptr && life->alive) return system_;
    system_ = nullptr;
    return nullptr;
  }
  system_ = AudioSystem::Find();
  if (system_ != nullptr) system_life_ = system_->Life();
  return system_;
}

bool AudioSource::CanPlay() const {
  if (!isActiveAndEnabled()) {
    Log::Warningf("Audio: {} is disabled or inactive; it plays nothing", Describe());
    return false;
  }
  if (System() == nullptr) {
    // Shared by all sources, so a game without audio logs this once rather than at every sound.
    static bool warned = false;
    if (!warned) Log::Warning("Audio: the engine has no audio system; sounds are off");
    warned = true;
    return false;
  }
  return true;
}

void AudioSource::ForgetEnded() {
  AudioSystem* system = System();
  if (system == nullptr) {
    clip_voice_ = {};
    one_shots_.clear();
    return;
  }
  if (clip_voice_.id != 0 && !system->IsActive(clip_voice_.id)) clip_voice_ = {};
  std::erase_if(one_shots_, [system](const Voice& voice) { return !system->IsActive(voice.id); });
}

void AudioSource::SetClip(AudioClipHandle clip) {
  // Setting the same clip again leaves its voice playing; a different clip stops it.
  if (clip == clip_) return;
  if (clip_voice_.id != 0) {
    if (AudioSystem* system = System()) system->Stop(clip_voice_.id);
    clip_voice_ = {};
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioSystem* system = System();
  if (system == nullptr) return;
  if (clip_voice_.id != 0) system->SetVoiceVolume(clip_voice_.id, volume_, mute_);
  for (const Voice& voice : one_shots_) {
    // Each one-shot keeps its own scale, so source volume 0.5 and scale 0.4 give 0.2, and later
    // volume changes preserve the proportion.
    system->SetVoiceVolume(voice.id, volume_ * voice.scale, mute_);
  }
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  AudioSystem* system = System();
  if (clip_voice_.id != 0) system->Stop(clip_voice_.id);
  clip_voice_ = {};
  // Play ends a pause of the source, one-shots included, as a fresh start would.
  if (paused_) {
    for (const Voice& voice : one_shots_)
      system->SetVoicePaused(voice.id, false);
    paused_ = false;
  }
  // Checked only after the old voice has stopped and the pause has ended, so Play without a clip
  // still does both.
  if (clip_ == nullptr) return;
  const VoiceId id = system->Start({clip_, volume_, pitch_, loop_, mute_, false});
  // Id 0 means nothing started, and the empty voice record stands.
  if (id != 0) clip_voice_ = {id, 1};
}

void AudioSource::PlayOneShot(const AudioClipHandle& clip, float volumeScale) {
  if (clip == nullptr || !CanPlay()) return;
  // Drops finished voices before adding one, so the list does not grow with every sound ever
  // played.
  ForgetEnded();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const VoiceId id = System()->Start({clip, volume_ * scale, pitch_, false, mute_, true});
  if (id != 0) one_shots_.push_back({id, scale});
}

void AudioSource::StopAll() {
  AudioSystem* system = System();
  if (system != nullptr) {
    if (clip_voice_.id != 0) system->Stop(clip_voice_.id);
    for (const Voice& voice : one_shots_)
      system->Stop(voice.id);
  }
  clip_voice_ = {};
  one_shots_.clear();
  paused_ = false;
}

void AudioSource::Stop() {
  StopAll();
}

void AudioSource::Pause() {
  AudioSystem* system = System();
  if (system == nullptr) return;
  ForgetEnded();
  if (clip_voice_.id != 0) system->SetVoicePaused(clip_voice_.id, true);
  for (const Voice& voice : one_shots_)
    system->SetVoicePaused(voice.id, true);
  // Set even when no voice is live, so UnPause has a pause to end and isPlaying reports false
  // until then.
  paused_ = true;
}

void AudioSource::UnPause() {
  AudioSystem* system = System();
  if (system == nullptr || !paused_) return;
  if (clip_voice_.id != 0) system->SetVoicePaused(clip_voice_.id, false);
  for (const Voice& voice : one_shots_)
    system->SetVoicePaused(voice.id, false);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  // A paused voice still counts as active in the system, so the pause has to be tested first.
  if (paused_) return false;
  AudioSystem* system = System();
  if (system == nullptr) return false;
  if (clip_voice_.id != 0 && system->IsActive(clip_voice_.id)) return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(),
                     [system](const Voice& voice) { return system->IsActive(voice.id); });
}

void AudioSource::OnEnable() {
  // Runs at every enable, not just the first, so re-enabling the source starts its clip from the
  // beginning.
  if (play_on_awake_ && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() {
  StopAll();
}

}  // namespace platform
