/*
 * Keeps a table of voices by id and carries each change to one driver, which makes the sound or
 * only keeps its time. The volume, mute and pause asked for a voice stay in the table; the master
 * volume and the global pause are combined with them when the driver is told, so changing one
 * never loses the other. Start enters a voice, and Stop or the sweep in the Destroy phase takes it
 * out. An ended voice can therefore stay in the table until that sweep.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/audio/mixer_driver.h"
#include "platform/audio/silent_driver.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// A long session must not grow the record without bound; tests clear it long before this.
constexpr std::size_t kMostRecorded = 4096;

std::string_view Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

AudioDriverChoice Resolve(AudioDriverChoice choice) {
  if (choice != AudioDriverChoice::Automatic) return choice;
  const std::string_view setting = Setting("KIVANTA_AUDIO_DRIVER");
  if (setting == "mixer") return AudioDriverChoice::Mixer;
  if (setting == "silent") return AudioDriverChoice::Silent;
  // An unknown value only warns: it then goes on to the SDL_AUDIODRIVER check, as "auto" and an
  // unset variable do.
  if (!setting.empty() && setting != "auto") {
    Log::Warningf("Audio: unknown KIVANTA_AUDIO_DRIVER \"{}\" (mixer, silent or auto)", setting);
  }
  return Setting("SDL_AUDIODRIVER") == "dummy" ? AudioDriverChoice::Silent
                                               : AudioDriverChoice::Mixer;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, AudioOptions options) : engine_(engine) {
  if (Resolve(options.driver) == AudioDriverChoice::Mixer) {
    std::string error;
    driver_ = MixerDriver::Open(options.channels, &error);
    if (driver_ == nullptr) {
      Log::Warningf("Audio: could not open the sound device ({}); going on without sound", error);
    }
  }
  // Reached for the silent choice and for a mixer that did not open, so driver_ is set from here
  // on. The clock callback holds this, which works because the system owns the driver.
  if (driver_ == nullptr) {
    driver_ = std::make_unique<SilentDriver>([this] { return engine_.realtimeSinceStartup(); });
  }
}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDriver> driver)
    : engine_(engine), driver_(std::move(driver)) {}

AudioSystem::~AudioSystem() {
  life_->alive = false;
  for (const auto& [id, voice] : voices_)
    driver_->Stop(id);
  voices_.clear();
  driver_.reset();
}

AudioSystem* AudioSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<AudioSystem>() : nullptr;
}

float AudioSystem::DriverVolume(const Voice& voice) const {
  // The clamp comes before the master volume: a volume of 2 at a master of 0.5 gives 0.5, not 1.
  // Muting leaves voice.volume alone, so unmuting brings the old level back.
  return voice.mute ? 0.0f : std::clamp(voice.volume, 0.0f, 1.0f) * master_volume_;
}

void AudioSystem::Record(const VoiceRequest& request) {
  // Dropping the oldest 1024 in one go leaves 3072, so the costly shift of the vector comes once
  // in 1024 starts and not at each one.
  if (played_.size() >= kMostRecorded) played_.erase(played_.begin(), played_.begin() + 1024);
  played_.push_back({request.clip->name(), request.clip->path(),
                     std::clamp(request.volume, 0.0f, 1.0f), request.loop, request.oneShot,
                     request.mute, engine_.realtimeSinceStartup()});
}

VoiceId AudioSystem::Start(const VoiceRequest& request) {
  if (request.clip == nullptr) return 0;
  Voice voice{request.clip, request.volume, request.mute, false};
  // A pitch of zero or below would never end; the range is what a resampler can do sensibly.
  const float pitch = std::clamp(request.pitch, 0.1f, 3.0f);
  // Ids count up from 1, which keeps 0 for "no voice". A start the driver refuses still uses up
  // its id and stays in the record.
  const VoiceId id = next_voice_++;
  Record(request);
  if (!driver_->Start(id, *request.clip, DriverVolume(voice), pitch, request.loop)) return 0;
  // The voice's own paused flag stays false, so it begins to sound when the global pause ends.
  if (GloballyPaused()) driver_->SetPaused(id, true);
  voices_.emplace(id, std::move(voice));
  return id;
}

void AudioSystem::Stop(VoiceId voice) {
  // An id that is 0, unknown or already swept erases nothing, and the driver is not asked.
  if (voices_.erase(voice) > 0) driver_->Stop(voice);
}

void AudioSystem::SetVoicePaused(VoiceId voice, bool paused) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.paused = paused;
  // Unpausing a voice during a global pause changes only its flag; the driver goes on holding it
  // until ApplyPause runs.
  driver_->SetPaused(voice, paused || GloballyPaused());
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume, bool mute) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.volume = volume;
  found->second.mute = mute;
  driver_->SetVolume(voice, DriverVolume(found->second));
}

bool AudioSystem::IsActive(VoiceId voice) const {
  return voices_.contains(voice) && driver_->IsActive(voice);
}

bool AudioSystem::IsPaused(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && found->second.paused;
}

int AudioSystem::ActiveVoiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& entry) {
    return driver_->IsActive(entry.first);
  }));
}

void AudioSystem::SetMasterVolume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [id, voice] : voices_)
    driver_->SetVolume(id, DriverVolume(voice));
}

void AudioSystem::SetPause(bool paused) {
  if (listener_paused_ == paused) return;
  listener_paused_ = paused;
  ApplyPause();
}

void AudioSystem::OnApplicationPause(bool paused) {
  if (application_paused_ == paused) return;
  application_paused_ = paused;
  ApplyPause();
}

void AudioSystem::ApplyPause() {
  // A voice sounds only when its own pause, the listener's and the application's are all off, so
  // ending one pause does not wake a voice held by another.
  for (const auto& [id, voice] : voices_)
    driver_->SetPaused(id, voice.paused || GloballyPaused());
}

void AudioSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Destroy) return;
  // Ended voices let go of their clips and their driver state.
  std::erase_if(voices_, [this](const auto& entry) {
    if (driver_->IsActive(entry.first)) return false;
    // Stop is needed for an ended voice too: the driver may still keep an entry under its id.
    driver_->Stop(entry.first);
    return true;
  });
}

}  // namespace platform
