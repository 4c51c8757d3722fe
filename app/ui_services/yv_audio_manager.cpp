/*
 * Looks sounds up by CLIP_NAME and plays them on two audio sources, one for effects and one for
 * music. Awake turns the audioClips list into _clipLookup, and Play and PlayMusic find their entry
 * there through Entry, so audioClips must be filled before Awake runs. The sources are fetched
 * through their handles at each use, so a missing one leads to a warning and no sound.
 */
#include "app/ui_services/yv_audio_manager.h"

#include "app/profile/pref_bool.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "sudoku/settings/yv_settings_key.h"

namespace hub {
namespace {

// A player set up without its sources (a bare one made by Instance) says so and plays nothing.
platform::AudioSource* SourceOrWarn(const platform::Handle<platform::AudioSource>& source,
                                    const char* which) {
  platform::AudioSource* found = source.Get();
  if (found == nullptr) platform::Log::Warningf("[AudioManager] No {} player", which);
  return found;
}

}  // namespace

void YV_AudioManager::Awake() {
  InstanceOF<YV_AudioManager>::Awake();
  _clipLookup.clear();
  for (const auto& entry : audioClips) {
    if (entry == nullptr) continue;
    if (_clipLookup.contains(entry->clipName)) {
      platform::Log::Warningf("[AudioManager] Duplicate clip entry for: {}",
                              platform::EnumName(entry->clipName));
      continue;
    }
    _clipLookup.emplace(entry->clipName, entry);
  }
}

// The pointer is borrowed: _clipLookup shares ownership of the entry, so don't keep it past
// another Awake, which clears the map.
const AudioClipData* YV_AudioManager::Entry(CLIP_NAME name) const {
  const auto found = _clipLookup.find(name);
  return found == _clipLookup.end() ? nullptr : found->second.get();
}

void YV_AudioManager::Play(CLIP_NAME name) {
  // Read at each call, so a changed setting holds from the next effect on. PlayMusic makes no such
  // check.
  if (!PrefBool::GetBool(SettingKeyName(YV_SettingsKey::sounds))) return;
  const AudioClipData* entry = Entry(name);
  if (entry == nullptr) {
    platform::Log::Warningf("[AudioManager] Clip not found: {}", platform::EnumName(name));
    return;
  }
  platform::AudioSource* effects = SourceOrWarn(sfxSource, "effects");
  if (effects == nullptr) return;
  // Pitch is set on the shared effects player, while the volume goes with the one shot.
  effects->SetPitch(entry->pitch);
  effects->PlayOneShot(entry->clip, entry->volume);
}

void YV_AudioManager::PlayMusic(CLIP_NAME name) {
  const AudioClipData* entry = Entry(name);
  if (entry == nullptr) return;
  platform::AudioSource* player = SourceOrWarn(musicSource, "music");
  if (player == nullptr) return;
  platform::AudioSource& music = *player;
  if (music.isPlaying()) music.Stop();
  music.SetClip(entry->clip);
  music.SetVolume(entry->volume);
  music.SetPitch(entry->pitch);
  music.SetLoop(entry->loop);
  music.Play();
}

void YV_AudioManager::StopMusic() {
  if (platform::AudioSource* music = SourceOrWarn(musicSource, "music")) music->Stop();
}

void YV_AudioManager::SetSFXVolume(float volume) {
  if (platform::AudioSource* effects = SourceOrWarn(sfxSource, "effects")) {
    effects->SetVolume(platform::Mathf::Clamp01(volume));
  }
}

// Lasts until the next PlayMusic, which puts the entry's own volume back on the player.
void YV_AudioManager::SetMusicVolume(float volume) {
  if (platform::AudioSource* music = SourceOrWarn(musicSource, "music")) {
    music->SetVolume(platform::Mathf::Clamp01(volume));
  }
}

}  // namespace hub
