/*
 * Assembles the shared services under one managers object. AddUiServices is the entry and runs the
 * builders in turn: sound and music get child objects with their own audio sources, InfoMaster is
 * a component on the managers object itself, and the toasts, popups and loading overlays follow.
 * The toast and popup builders come back here for MakeServiceCanvas.
 */
#include "app/ui_services/ui_services_setup.h"

#include "app/audio/kv_game_music.h"
#include "app/ui_services/info_master.h"
#include "app/ui_services/ui_services_views.h"
#include "app/ui_services/yv_audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"

namespace hub {
namespace {

platform::AudioSource* MakeAudioSource(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::CreateGameObject(name, parent);
  auto* source = object->AddComponent<platform::AudioSource>();
  // The sound and music components decide when a source plays; it must not start by itself on
  // activation.
  source->SetPlayOnAwake(false);
  return source;
}

void BuildSoundPlayer(platform::GameObject* managers) {
  // Made inactive so that the sound table is in place when the player is created.
  platform::GameObject* object = platform::CreateGameObject("YV_AudioManager", managers);
  object->SetActive(false);
  auto* player = object->AddComponent<YV_AudioManager>();
  player->sfxSource = MakeAudioSource(object, "Effects");
  player->musicSource = MakeAudioSource(object, "Music");
  player->audioClips = LoadSoundTable();
  // Has to come last: it brings the player to life with both sources and the sound table already
  // assigned.
  object->SetActive(true);
}

void BuildGameMusic(platform::GameObject* managers) {
  platform::GameObject* object = platform::CreateGameObject("KV_GameMusic", managers);
  auto* music = object->AddComponent<KV_GameMusic>();
  music->_bgSource = MakeAudioSource(object, "Loop");
  music->_bgMusic = platform::AudioClip::Load("Sounds/hub_music");
}

}  // namespace

platform::GameObject* MakeServiceCanvas(platform::GameObject* managers, const std::string& name,
                                        int sortingOrder) {
  platform::GameObject* canvas = platform::MakeCanvas(name, sortingOrder);
  // As a child of the managers object, the canvas shares its lifetime.
  canvas->transform().SetParent(&managers->transform(), false);
  return canvas;
}

void AddUiServices(platform::GameObject* managers) {
  // A duplicate managers object has already removed itself.
  if (managers == nullptr || !managers->IsAlive()) return;
  BuildSoundPlayer(managers);
  BuildGameMusic(managers);
  managers->AddComponent<InfoMaster>();
  BuildToastManager(managers);
  BuildPopupMessage(managers);
  BuildPopupReward(managers);
  BuildLoadingOverlays(managers);
}

}  // namespace hub
