/*
 * Plays Ludo's music loop and button sounds through two audio sources on one singleton's object.
 * Awake fills in whichever source or clip is still unset. Effects then go through the shared
 * one-shot helper, which checks the effects preference at each call, while playBgMusic starts or
 * stops the loop from the stored music preference.
 */
#include "ludo/shell/ludo_audio_controller.h"

#include "ludo/engine/ludo_local_storage.h"
#include "ludo/shell/ludo_sound.h"
#include "platform/audio/audio_source.h"

namespace ludo {
namespace {

void LoadIfUnset(platform::AudioClipHandle& clip, const char* path) {
  if (clip == nullptr) clip = platform::AudioClip::Load(path);
}

}  // namespace

void Ludo_AudioController::Awake() {
  hub::Singleton<Ludo_AudioController>::Awake();
  // A duplicate must stop here, or it would add sources and load clips for an object that is on
  // its way out.
  if (instance.Get() != this) return;
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  if (!musicSource) {
    platform::AudioSource* music = AddSoundSource(gameObject());
    music->SetClip(platform::AudioClip::Load("Sounds/ludo_music"));
    music->SetLoop(true);
    music->SetVolume(kMusicVolume);
    musicSource = music;
  }
  LoadIfUnset(sfx_ButtonClick, "Sounds/ludo_button_click");
  LoadIfUnset(sfx_ButtonClickCute, "Sounds/ludo_button_click_cute");
  LoadIfUnset(sfx_ButtonClickClose, "Sounds/ludo_button_close");
}

void Ludo_AudioController::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

void Ludo_AudioController::playBgMusic() {
  platform::AudioSource* music = musicSource.Get();
  if (music == nullptr) return;
  if (Ludo_LocalStorage::getInstance().getSoundStatus(Ludo_SOUND_TYPE::MUSIC) ==
      Ludo_Constants::ON_KEY) {
    // A repeated call, such as one from a settings refresh, lets a running loop go on from where
    // it is instead of starting it again.
    if (!music->isPlaying()) music->Play();
  } else {
    StopBgm();
  }
}

void Ludo_AudioController::StopBgm() {
  platform::AudioSource* music = musicSource.Get();
  if (music != nullptr && music->isPlaying()) music->Stop();
}

void Ludo_AudioController::SetMusicVolume(float volume) {
  if (platform::AudioSource* music = musicSource.Get()) music->SetVolume(volume);
}

}  // namespace ludo
