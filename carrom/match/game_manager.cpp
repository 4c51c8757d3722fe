/*
 * Starts a match, drives its per-frame steps and holds the small helpers that the turn, challenge
 * and exit code share. Start finds the menu's DataManager, clears what the last match left in
 * LocalStorage and in the manager's own fields, gathers the coins, and then configures the mode
 * and schedules the first hand-over half a second later. The helpers look their handles up at each
 * call and do nothing, or return a default, when the object behind one is gone.
 */
#include "carrom/match/game_manager.h"

#include <charconv>

#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/looks/color_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"

namespace carrom {

void GameManager::Awake() {
  instance = this;
}

void GameManager::OnDestroy() {
  // Clears the shared handle only while it still points here: if the next match's manager has
  // already registered itself in Awake, the old one's end must not wipe that entry.
  if (instance.Get() == this) instance.Reset();
}

void GameManager::Start() {
  if (platform::GameObject* menu = platform::GameObject::Find("DataManager")) {
    dataManager = menu->GetComponent<DataManager>();
  }
  LocalStorage& storage = LocalStorage::getInstance();
  // LocalStorage outlives the match, so a result left by the last one would otherwise make this
  // match look finished from the start.
  storage.gameOverReason = GM_Reason::None;
  storage.isGameOver = false;
  isGameStarting = true;
  isGamePaused = true;
  if (!mainCamera) mainCamera = platform::Camera::main();
  if (platform::Camera* camera = mainCamera.Get()) {
    originalCamEularAngles = camera->transform().eulerAngles();
  }
  storage.incrementTotalGamesPlayed();
  if (storage.lastGameInfo.has_value()) storage.lastGameInfo->resetGameInfo();

  isFreeStyleMode = storage.isFreeStyle;
  coinList.clear();
  for (platform::GameObject* coin : platform::GameObject::FindGameObjectsWithTag("Coin"))
    coinList.emplace_back(coin);
  turnPotList.clear();
  currentPlayerTurn = TURN::PLAYER_1;
  for (StrikerController* striker : {strikerController1.Get(), strikerController2.Get()}) {
    if (striker != nullptr) striker->isControllerAI = false;
  }
  SetComboCount("0");
  // The pile has to be hidden before a level is laid out, because LayOutLevel shows it again for
  // the ORIGINAL campaign.
  if (platform::GameObject* pile = levelPile.Get()) pile->SetActive(false);

  configureGame();
  ScheduleLaunch();
  SetupLooksAndMusic();
  if (storage.isOnlineMatch) {
    // hideLoadingPopup also clears isGamePaused, so delaying it puts off both the popup's end and
    // that release of the striker input by a second.
    Invoke("hideLoadingPopup", 1, [this] { hideLoadingPopup(); });
  } else {
    hideLoadingPopup();
  }
  // A challenge without a level went back to the menu at once: no game was played.
  if (DataManager* menu = dataManager.Get(); menu != nullptr && !noLevelToPlay_) {
    menu->Stats().addGamesPlayed();
  }
}

void GameManager::ScheduleLaunch() {
  CancelInvoke("changePlayerTurnLaunch");
  Invoke("changePlayerTurnLaunch", 0.5, [this] { changePlayerTurnLaunch(); });
}

void GameManager::Update() {
  moveToSpotStriker1();
  moveToSpotStriker2();
  ReviveTimerStep();
  if (LocalStorage::getInstance().isOnlineMatch) RoomMatchExits();
}

void GameManager::hideLoadingPopup() {
  isGamePaused = false;
  if (DataManager* menu = dataManager.Get()) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->hideLoading();
  }
  hub::Ads_Wrapper::ShowInterstitial();
}

StrikerController* GameManager::StrikerOf(TURN player) const {
  // Anything but PLAYER_2, NONE included, gives the first striker. The result is null when that
  // striker is gone.
  return (player == TURN::PLAYER_2 ? strikerController2 : strikerController1).Get();
}

TURN GameManager::OtherPlayer() const {
  return currentPlayerTurn == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1;
}

std::string GameManager::PlayerName(TURN player) const {
  return player == TURN::PLAYER_2 ? PlayerTwoName() : PlayerOneName();
}

MatchRules GameManager::Rules() const {
  return {isFreeStyleMode, BW_P1Color, BW_P2Color};
}

Tallies GameManager::CurrentTallies() const {
  // The result is a copy in which missing players leave the default tallies. Changes to it reach
  // the PlayerManager only through SetTallies, and the braces below depend on the field order of
  // Tallies.
  Tallies tallies;
  if (const PlayerManager* players = playerManager.Get()) {
    tallies = {players->p1_blacks, players->p1_white, players->p1_hasQueen,
               players->p2_blacks, players->p2_white, players->p2_hasQueen};
  }
  return tallies;
}

void GameManager::SetTallies(const Tallies& tallies) {
  PlayerManager* players = playerManager.Get();
  if (players == nullptr) return;
  players->p1_blacks = tallies.p1_blacks;
  players->p1_white = tallies.p1_white;
  players->p1_hasQueen = tallies.p1_hasQueen;
  players->p2_blacks = tallies.p2_blacks;
  players->p2_white = tallies.p2_white;
  players->p2_hasQueen = tallies.p2_hasQueen;
}

void GameManager::ShowBanner(const std::string& text) {
  if (GameInfoBanner* banner = gameInfoBanner.Get()) banner->showInfoBannerWithText(text);
}

void GameManager::ShowToast(const std::string& text, TOAST_TYPE type) {
  if (ToastController* toast = toastController.Get()) toast->showToastWithText(text, type);
}

// The label's text is the only store of the combo count, so it is parsed back from there. Leading
// digits count: "3" gives 3 and "12a" gives 12, while an empty text, one that starts with a letter
// or a number too big for int leaves 0.
int GameManager::ComboCount() const {
  const DataManager* menu = dataManager.Get();
  const CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr;
  const platform::Text* label = cheers != nullptr ? cheers->comboText.Get() : nullptr;
  if (label == nullptr) return 0;
  int count = 0;
  const std::string& text = label->text();
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

void GameManager::SetComboCount(const std::string& text) {
  const DataManager* menu = dataManager.Get();
  const CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr;
  if (cheers == nullptr) return;
  if (platform::Text* label = cheers->comboText.Get()) label->SetText(text);
}

bool GameManager::PopupShown(const platform::Handle<platform::GameObject>& popup) const {
  const platform::GameObject* live = popup.Get();
  // A popup that is switched on under a hidden parent counts as not shown.
  return live != nullptr && live->activeInHierarchy();
}

}  // namespace carrom
