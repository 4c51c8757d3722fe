/*
 * Turns the last game's stored result into a panel, sounds and, for a won level, a coin credit and
 * a timed star animation. setGameOver picks the show method by game mode, and each of those reads
 * the same LastGame record. A won level shows nothing at first: it schedules animateLevelWon,
 * which builds one tween sequence for the panel and its pieces. hideGameOver undoes whichever
 * stage has been reached, so the buttons that leave through Rematch or Home call it before
 * changing scene.
 */
#include "carrom/menu/scene_over_controller.h"

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/menu/campaign_source.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

using platform::SetActive;

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

// The last game's result; a game over without one reads as a default record.
Carrom_LastGameInfo LastGame() {
  // Returns a copy, so callers can keep using it even if the stored record changes.
  const LocalStorage& storage = LocalStorage::getInstance();
  return storage.lastGameInfo.value_or(Carrom_LastGameInfo{});
}

}  // namespace

void SceneOverController::Start() {
  LoadClips();
}

void SceneOverController::LoadClips() {
  // Each load is guarded, so repeated calls fetch just what is still empty. PlayUngated relies on
  // this when a result appears before Start has run.
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  if (sfx_starEarned1 == nullptr) sfx_starEarned1 = LoadClip("Sounds/sfx_starEarned1");
  if (sfx_starEarned2 == nullptr) sfx_starEarned2 = LoadClip("Sounds/sfx_starEarned2");
  if (sfx_starEarned3 == nullptr) sfx_starEarned3 = LoadClip("Sounds/sfx_starEarned3");
  if (sfx_WinMusic == nullptr) sfx_WinMusic = LoadClip("Sounds/sfx_WinMusic");
  if (sfx_LoseRain == nullptr) sfx_LoseRain = LoadClip("Sounds/sfx_LoseRain");
}

void SceneOverController::PlayUngated(const platform::AudioClipHandle& clip, bool loop) {
  // The clip argument refers to one of this object's own fields, so loading here can fill it in
  // time for the null test below.
  LoadClips();
  platform::AudioSource* source = audioSource.Get();
  if (source == nullptr || clip == nullptr) return;
  // A looping sound takes over the source's clip and runs until hideGameOver stops it. A single
  // sound is played as a one-shot and leaves the source's clip and loop setting alone.
  if (loop) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
  } else {
    source->PlayOneShot(clip, 1);
  }
}

void SceneOverController::setGameOver() {
  switch (LastGame().gameMode) {
    case GAME_MODE::LOCAL:
      showLocal();
      break;
    case GAME_MODE::CPU:
      showComputer();
      break;
    case GAME_MODE::CHALLENGE:
      showLevel();
      break;
    default:
      break;
  }
  if (DataManager* menu = dataManager.Get()) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->hideLoading();
  }
}

void SceneOverController::hideGameOver() {
  SetActive(levelWin, false);
  SetActive(levelLose, false);
  SetActive(playerWonPanel, false);
  SetActive(playerLostPanel, false);
  showing_ = false;
  // A won level may still be waiting out its 0.4 second delay. Without this cancel the animation
  // would start after the panels were closed and bring the level-won panel back.
  CancelInvoke("animateLevelWon");
  // A panel closed while the level-won panel comes in stays closed.
  if (levelWinSequence_.IsActive()) levelWinSequence_.Kill();
  if (platform::AudioSource* source = audioSource.Get()) {
    if (source->isPlaying()) source->Stop();
  }
}

// Both players share the device, so the winner's panel is shown whoever wins; the loser's panel is
// for computer matches.
void SceneOverController::showLocal() {
  showing_ = true;
  SetActive(playerWonPanel, false);
  SetActive(playerLostPanel, false);
  // Any index other than PLAYER_1 counts as a win for player two, whose name then goes on the
  // winner's label.
  const bool oneWon = LastGame().wonIndex == TURN::PLAYER_1;
  SetText(wonPanelName, oneWon ? PlayerOneName() : PlayerTwoName());
  SetText(lostPanelName, oneWon ? PlayerTwoName() : PlayerOneName());
  SetActive(playerWonPanel, true);
  PlayUngated(sfx_WinMusic, false);
}

void SceneOverController::showComputer() {
  showing_ = true;
  SetActive(playerWonPanel, false);
  SetActive(playerLostPanel, false);
  const bool oneWon = LastGame().wonIndex == TURN::PLAYER_1;
  SetText(wonPanelName, oneWon ? PlayerOneName() : PlayerTwoName());
  SetText(lostPanelName, oneWon ? PlayerTwoName() : PlayerOneName());
  if (oneWon) {
    SetActive(playerWonPanel, true);
    PlayUngated(sfx_WinMusic, false);
  } else {
    SetActive(playerLostPanel, true);
    // The losing sound loops here until the panel is hidden, whereas showLevel plays the same clip
    // once.
    PlayUngated(sfx_LoseRain, true);
  }
}

void SceneOverController::showLevel() {
  // Coins are credited on every call with a positive reward, and the stored record is not cleared,
  // so call this once for each finished level.
  const Carrom_LastGameInfo game = LastGame();
  showing_ = true;
  if (game.wonIndex == TURN::PLAYER_1) {
    // A replayed level carries 0 and a record never filled -1: only a real reward is credited.
    const int reward = std::max(0, game.rewardGot);
    SetText(coinsValue, std::to_string(reward));
    SetText(levelValue, std::to_string(game.levelPlayed));
    if (reward > 0) {
      // The credit is made now and not in the animation, so closing the panel early does not lose
      // it. A saturating add stops at the integer limit instead of wrapping to a negative balance.
      hub::TQ_StatsData::SetCoins(platform::SaturatingAdd(hub::TQ_StatsData::Coins(), reward));
    }
    // Dropping an earlier request first leaves a single animation pending.
    CancelInvoke("animateLevelWon");
    Invoke("animateLevelWon", 0.4, [this] { animateLevelWon(); });
    return;
  }
  SetText(levelFailedValue, "Level " + std::to_string(game.levelPlayed));
  // PlayUngated ignores the sound setting, so the check has to be made here.
  if (SoundEffectsOn()) PlayUngated(sfx_LoseRain, false);
  SetActive(levelLose, true);
  SetActive(loseBg, true);
}

// Puts every piece into its hidden, oversized starting state, then queues the whole entrance in
// one sequence. The star count is read once, so the sequence keeps it even if the record changes
// while it plays.
void SceneOverController::animateLevelWon() {
  platform::GameObject* panel = levelWin.Get();
  if (panel == nullptr) return;
  const int stars = LastGame().starsEarned;
  // The panel starts at double size and later bounces down to 1. It is not shown until the
  // callback after the first 0.2 seconds.
  panel->transform().SetLocalScale({2, 2, 2});
  const platform::Handle<platform::GameObject>* pieces[] = {&star1Main, &star2Main, &star3Main,
                                                            &nextLevelBtn, &crownImage};
  for (const auto* piece : pieces) {
    if (platform::GameObject* live = piece->Get()) {
      live->SetActive(false);
      live->transform().SetLocalScale({2, 2, 2});
    }
  }
  if (platform::GameObject* holder = valueHolder.Get()) {
    holder->SetActive(false);
    holder->transform().SetLocalScale({3, 3, 3});
  }
  // The callbacks run later, when this object or a piece may be gone, so they hold handles and
  // look them up again instead of keeping raw pointers.
  platform::Handle<SceneOverController> self(this);
  // Two live sequences would both scale the same objects, so the old one ends before a new one is
  // built.
  if (levelWinSequence_.IsActive()) levelWinSequence_.Kill();
  levelWinSequence_ = platform::Tweens::NewSequence();
  platform::Sequence& sequence = levelWinSequence_;
  sequence.AppendInterval(0.2f);
  sequence.AppendCallback([panel = platform::Handle<platform::GameObject>(panel)] {
    if (platform::GameObject* live = panel.Get()) live->SetActive(true);
  });
  sequence.Append(
      platform::DOScale(panel->transform(), 1, 0.3f).SetEase(platform::Ease::OutBounce));
  // Each piece: shown (with its clip) when earned, then grown to its size; a piece not earned
  // stays hidden while its time slot passes.
  auto piece = [&](const platform::Handle<platform::GameObject>& object, bool shown,
                   platform::AudioClipHandle clip, float volume, std::vector<float> scales,
                   std::vector<float> times) {
    platform::GameObject* live = object.Get();
    // An absent piece adds no callback and no tween, so the pieces after it start earlier. This
    // differs from a piece not earned, which keeps its slot.
    if (live == nullptr) return;
    platform::Handle<platform::GameObject> handle(live);
    sequence.AppendCallback([self, handle, shown, clip, volume] {
      platform::GameObject* target = handle.Get();
      SceneOverController* owner = self.Get();
      if (target == nullptr || owner == nullptr || !shown) return;
      target->SetActive(true);
      if (clip != nullptr) PlayOneShotAudio(owner->audioSource.Get(), clip, volume);
    });
    // Scaling is queued even for a hidden piece, and that is what holds its time slot open.
    for (std::size_t i = 0; i < scales.size(); ++i)
      sequence.Append(platform::DOScale(live->transform(), scales[i], times[i]));
  };
  // With all pieces present, the panel is in place at 0.5 seconds and the stars start at 0.5, 0.7
  // and 0.9. The next button follows at 1.1, the crown at 1.4 and the coin holder at 1.7, ending
  // at 1.9. With two stars, the slot from 0.9 to 1.1 passes empty and the crown stays hidden too.
  piece(star1Main, stars > 0, sfx_starEarned1, 1, {1}, {0.2f});
  piece(star2Main, stars > 1, sfx_starEarned2, 1, {1}, {0.2f});
  piece(star3Main, stars > 2, sfx_starEarned3, 1, {1}, {0.2f});
  piece(nextLevelBtn, true, sfx_WinMusic, 0.4f, {0.8f, 1}, {0.2f, 0.1f});
  piece(crownImage, stars > 2, nullptr, 1, {0.8f, 1}, {0.2f, 0.1f});
  piece(valueHolder, true, nullptr, 1, {1}, {0.2f});
  sequence.SetLink(*panel);
}

void SceneOverController::nextButtonAction() {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  // The home screen is opened before the level or skill shot view, so that view is requested after
  // the home view is up.
  if (UI_Manager* home = menu->uiManager.Get()) home->showHomeScreen();
  hub::TQ_StatsData::SetLevelOnTemp(campaign::LevelPlaying());
  if (LocalStorage::getInstance().levelFrom == LEVEL_FROM::ORIGINAL) {
    menu->showLevelView(true);
  } else {
    menu->showSkillShotView(true);
  }
}

void SceneOverController::Click_Rematch() {
  // Hiding first stops a looping sound and any pending or running animation before the scene
  // reloads.
  hideGameOver();
  hub::YV_SceneManager::Instance()->ReloadCurrentCoreScene();
}

void SceneOverController::Click_Home() {
  hideGameOver();
  showHomeScreen();
}

void SceneOverController::showHomeScreen() {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  menu->resetTopBar();
  if (UI_Manager* home = menu->uiManager.Get()) home->showHomeScreen();
}

void SceneOverController::showGameScreen() {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  menu->hideTopBar();
  menu->resetTopBar();
  if (UI_Manager* home = menu->uiManager.Get()) home->showGameScreen();
}

}  // namespace carrom
