#pragma once

#include <unordered_map>

#include "app/frame/singleton.h"
#include "app/ui_services/audio_clip_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

namespace hub {

// The Sudoku sound player: one-shots on the effects player and music on the music player,
// both from the designer's sound table. Effects play only while the Sudoku "sounds" setting
// is on.
class YV_AudioManager : public InstanceOF<YV_AudioManager> {
 public:
  platform::Handle<platform::AudioSource> sfxSource;
  platform::Handle<platform::AudioSource> musicSource;
  SoundTable audioClips;  // set before the player is created

  // Registers, then builds the lookup from audioClips in list order: blank entries are
  // skipped and a name met again keeps its first entry, with a warning.
  void Awake() override;

  // Plays the sound once over whatever plays, at its entry's volume and pitch; a name with no
  // entry is a warning. Nothing plays while the "sounds" setting is off.
  void Play(CLIP_NAME name);
  // Starts the sound on the music player with its entry's settings; a name with no entry does
  // nothing.
  void PlayMusic(CLIP_NAME name);
  void StopMusic();
  // 0..1.
  void SetSFXVolume(float volume);
  void SetMusicVolume(float volume);

  // The entry a name plays, or nullptr.
  const AudioClipData* Entry(CLIP_NAME name) const;

 private:
  std::unordered_map<CLIP_NAME, std::shared_ptr<const AudioClipData>> _clipLookup;
};

}  // namespace hub
