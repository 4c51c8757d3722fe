/*
 * Keeps one menu object alive across scene loads and routes sounds, avatars, the back action and
 * the result panel through it. Awake claims the shared instance, Start loads the audio, and
 * OnDestroy gives the instance up. Other carrom code reaches the object through that handle, so it
 * has to cope with the handle being empty. screen_type and currentActiveScene together decide
 * where a back press goes.
 */
#include "carrom/menu_standin/data_manager.h"

#include <exception>

#include "app/navigation/yv_scene_manager.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu_standin/scene_over_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace carrom {

void DataManager::Awake() {
  // A second copy destroys its own object and returns before touching instance, so the first one
  // stays registered.
  if (DataManager* live = instance.Get(); live != nullptr && live != this) {
    platform::Destroy(&gameObject());
    return;
  }
  instance = this;
  platform::DontDestroyOnLoad(&gameObject());
}

void DataManager::Start() {
  audioSource = AddSoundSource(gameObject());
  buttonClickClip = LoadClip("Sounds/" + std::string(Constants::AUDIO_BUTTONCLICK));
  levelStartClip = LoadClip("Sounds/sfx2_levelstart");
  buttonClickClip2 = LoadClip("Sounds/sfx3_clickLong");
  Stats();
}

void DataManager::OnDestroy() {
  // The check matters for a rejected duplicate: its destruction must not clear the handle of the
  // one still in use.
  if (instance.Get() == this) instance.Reset();
}

PlayerStats& DataManager::Stats() {
  if (!playerStats.has_value()) playerStats.emplace();
  return *playerStats;
}

platform::Sprite DataManager::getAvatarImageForIndex(int index) const {
  if (index == -1) return cpuSprite;
  // The negative test comes before the cast, since a negative int would turn into a huge size_t.
  // With 5 avatars, index 7 gives avatar 0; an empty list gives a default Sprite.
  if (index < 0 || static_cast<std::size_t>(index) >= avatarsSpriteList.size()) {
    return avatarsSpriteList.empty() ? platform::Sprite() : avatarsSpriteList.front();
  }
  return avatarsSpriteList[static_cast<std::size_t>(index)];
}

int DataManager::GetRandomAvatar() const {
  return platform::Engine::Current().random().Range(0, static_cast<int>(avatarsSpriteList.size()));
}

std::string DataManager::GetRandomName() const {
  platform::Random& random = platform::Engine::Current().random();
  // The drawn number is used directly as an index, so this relies on Range leaving out its upper
  // bound.
  const auto first = Constants::namesFirst[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(Constants::namesFirst.size())))];
  const auto last = Constants::namesLast[static_cast<std::size_t>(
      random.Range(0, static_cast<int>(Constants::namesLast.size())))];
  return std::string(first) + " " + std::string(last);
}

void DataManager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  // The button click plays at 0.4 whatever volume the caller passes; other clips keep theirs.
  if (clip != nullptr && clip->name() == Constants::AUDIO_BUTTONCLICK) volume = 0.4f;
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

void DataManager::playLevelStartClip() {
  playOneShotAudio(levelStartClip, 0.5f);
}

void DataManager::backButtonAction() {
  playOneShotAudio(buttonClickClip, 0.4f);
  if (currentActiveScene == SCENE_ON::GAME && screen_type != SCREEN_TYPE::GAMEOVER_MULTIPLAYER) {
    try {
      platform::GameObject* referee = platform::GameObject::Find("GameManager");
      GameManager* match = referee != nullptr ? referee->GetComponent<GameManager>() : nullptr;
      // A missing object and a missing component end in the same catch. The press is then only
      // logged: it does not fall through to the hub.
      if (match == nullptr) throw platform::MissingObjectError("No GameManager in the scene");
      match->handleBackPress();
    } catch (const std::exception&) {
      platform::Log::Error("Error finding gamemanager");
    }
    return;
  }
  Click_Sudoku();
}

void DataManager::showSceneOverController() {
  // The screen type changes even when no panel is attached, so later back presses still see the
  // match as over.
  screen_type = SCREEN_TYPE::GAMEOVER;
  if (SceneOverController* panel = sceneOverController.Get()) panel->setGameOver();
}

void DataManager::hideALL() {
  if (SceneOverController* panel = sceneOverController.Get()) panel->hideGameOver();
}

void DataManager::resetTopBar() {
  screen_type = SCREEN_TYPE::HOME;
}

void DataManager::showHomeView() {
  hideALL();
  screen_type = SCREEN_TYPE::HOME;
}

void DataManager::showMultiplayerGameOver() {
  platform::Log::Warning("Carrom rooms are not available: no room result to show");
}

void DataManager::showFindingOpponent(int room) {
  platform::Log::Warningf("Carrom rooms are not available: no opponent search for room {}", room);
}

void DataManager::Click_Sudoku() {
  // This object outlives the scene load, so its canvas would stay over the hub if it were not
  // hidden here. EnsureDataManager shows it again.
  if (platform::GameObject* root = _parent.Get()) root->SetActive(false);
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu);
}

}  // namespace carrom
