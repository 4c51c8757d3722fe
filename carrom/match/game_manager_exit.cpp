// Leaving a match: the info and pause panels, the leave popup, the back key, the room-match
// exits and the commit of the game over.
#include "app/navigation/yv_scene_manager.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/levels/challenge_rules.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/game_screen_handler.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"

namespace carrom {
namespace {

// An empty handle makes the call a no-op, so the panels below can be filled without testing their
// labels first.
void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

// Either link, the menu or its popup manager, may be absent; the result is then null and the
// caller has to test it before animating a panel.
PopupManager* Popups(const GameManager& referee) {
  DataManager* menu = referee.dataManager.Get();
  return menu != nullptr ? menu->popupManager.Get() : nullptr;
}

}  // namespace

void GameManager::showGameInfo() {
  InfoView* info = gameInfoView.Get();
  if (info == nullptr) return;
  // This is the layout for online and plain offline matches; the challenge branch below swaps the
  // two prize objects.
  SetShown(info->prizeLevel, false);
  SetShown(info->prizeRoom, true);
  const LocalStorage& storage = LocalStorage::getInstance();
  if (storage.isOnlineMatch) {
    SetText(info->modeType, "ONLINE");
    // An online match with no selected room shows 0 for both the bet and the prize.
    const bool room = storage.roomSelected.has_value();
    SetText(info->betValue, std::to_string(room ? storage.roomSelected->roomCost : 0));
    SetText(info->roomPrize, std::to_string(room ? storage.roomSelected->roomPrize : 0));
  } else if (storage.game_Mode == GAME_MODE::CHALLENGE) {
    SetShown(info->prizeLevel, true);
    SetShown(info->prizeRoom, false);
    // "CLAIMED" is the default and is overwritten below when the level being played is the
    // campaign's current one. With the current level at 7, replaying level 3 keeps "CLAIMED",
    // while playing level 7 shows its largest reward.
    SetText(info->maxLevel, "CLAIMED");
    SetText(info->modeType,
            storage.levelFrom == LEVEL_FROM::SKILL_SHOT ? "NEW CHALLENGE" : "CHALLENGE");
    const LevelCampaign& campaign = LevelCampaign::Of(storage.levelFrom);
    if (storage.levelPlaying == campaign.getCurrentLevelOnUI()) {
      SetText(info->maxLevel,
              std::to_string(challenge::LargestReward(storage.levelPlaying, storage.levelFrom)));
    }
  } else {
    SetText(info->modeType, platform::EnumName(storage.game_Mode));
    SetText(info->betValue, "NA");
    SetText(info->roomPrize, "NA");
  }
  info->gameObject().SetActive(true);
  // Besides closing the pause panel this puts the time scale back to 1, so a frozen offline match
  // runs on behind the info panel.
  hideGamePaused();
}

void GameManager::dismissGameInfo() {
  if (InfoView* info = gameInfoView.Get()) info->gameObject().SetActive(false);
}

void GameManager::showGamePaused() {
  // Offline there is no separate pause panel: the request goes straight to the leave popup.
  if (!LocalStorage::getInstance().isOnlineMatch) {
    showLeavePopup();
    return;
  }
  if (PopupManager* popups = Popups(*this); popups != nullptr && gamePausedPanel) {
    popups->animatePopupTowardsScreen(*gamePausedPanel);
  }
}

void GameManager::hideGamePaused() {
  if (PopupShown(gamePausedPanel)) {
    if (PopupManager* popups = Popups(*this)) popups->animatePopupAwayFromScreen(*gamePausedPanel);
  }
  // Kept outside the test above, so time runs again even when the pause panel was not showing.
  platform::Time::SetTimeScale(1);
}

void GameManager::showLeavePopup() {
  platform::Time::SetTimeScale(1);
  // A setTimeScaleZero still queued would undo the line above and freeze the match under the
  // popup.
  CancelInvoke("setTimeScaleZero");
  if (PopupManager* popups = Popups(*this); popups != nullptr && leavePopup) {
    popups->animatePopupTowardsScreen(*leavePopup);
  }
}

void GameManager::leavePopupNoAction() {
  if (PopupManager* popups = Popups(*this); popups != nullptr && leavePopup) {
    popups->animatePopupAwayFromScreen(*leavePopup);
  }
}

void GameManager::leavePopupYesAction() {
  hub::Ads_Wrapper::ShowInterstitial();
  showHomeScene();
}

// The shared way out for the leave popup and for RoomMatchExits. The challenge is settled and the
// result recorded before the home screen comes up, and the time scale is restored because a scale
// of 0 would otherwise outlast the match.
void GameManager::showHomeScene() {
  SettleChallengeBeforeLeaving();
  matchLost();
  platform::Time::SetTimeScale(1);
  DataManager* menu = dataManager.Get();
  if (UI_Manager* home = menu != nullptr ? menu->uiManager.Get() : nullptr) home->showHomeScreen();
}

void GameManager::matchLost() {
  // A match records one result: leaving after its end adds nothing.
  if (isResultRecorded) return;
  // Set before the menu is looked up, so the match counts as recorded even when there is no menu
  // to take the statistics.
  isResultRecorded = true;
  if (DataManager* menu = dataManager.Get()) {
    menu->Stats().addGamesLost();
    menu->Stats().resetStreak();
  }
}

void GameManager::setTimeScaleZero() {
  // The mode is read when the call runs, not when it was queued; an online match keeps its time
  // running.
  if (!LocalStorage::getInstance().isOnlineMatch) platform::Time::SetTimeScale(0);
}

// One press does one thing, and the order of the tests decides which: an open pause panel leads on
// to the leave popup, an open info panel closes, a pending seating question gets a default answer,
// and otherwise the press acts as a pause request.
void GameManager::handleBackPress() {
  if (PopupShown(gamePausedPanel)) {
    showLeavePopup();
  } else if (gameInfoView && gameInfoView->gameObject().activeInHierarchy()) {
    dismissGameInfo();
  } else if (isGameStarting && PopupShown(whichSidePopup)) {
    // Backing out of the seating question counts as choosing opposite sides. The choice has to be
    // stored first, because hideWhichSide calls fixView, which reads it.
    sitting_type = SITTING_TYPE::OPPOSITE_SIDE;
    hideWhichSide();
  } else {
    showGamePaused();
  }
}

void GameManager::RoomMatchExits() {
  LocalStorage& storage = LocalStorage::getInstance();
  DataManager* menu = dataManager.Get();
  GameInfoBanner* alert = menu != nullptr ? menu->alertBanner.Get() : nullptr;
  // Tested before the timeout, so when both conditions hold the player sees the connection message
  // and leaves once.
  if (storage.hasOptedForOfflinePlay) {
    if (alert != nullptr) {
      alert->showInfoBannerWithText("Match Exited, Please check your internet connection!", 5);
    }
    showHomeScene();
  } else if (storage.matchTimeout && !storage.isGameOver) {
    // Cleared before leaving, so that a later call does not announce the loss and leave a second
    // time.
    storage.matchTimeout = false;
    if (alert != nullptr) alert->showInfoBannerWithText("Match Lost! Due to Inactivity", 5);
    showHomeScene();
  }
}

// Runs two seconds after EndGame queues it and relies on the game-over state stored there. The
// online flag is tested before the mode, so an online match gets the multiplayer result whatever
// game_Mode holds.
void GameManager::commitGameOver() {
  const LocalStorage& storage = LocalStorage::getInstance();
  DataManager* menu = dataManager.Get();
  const bool won = storage.isGameOver && storage.gameOverReason == GM_Reason::WON;
  if (storage.isOnlineMatch) {
    hub::Ads_Wrapper::ShowInterstitial();
    if (won) {
      if (ToastController* toast = toastController.Get()) toast->showFireWorks();
    }
    if (GameScreenHandler* screen = gameScreenHandler.Get()) screen->hideView();
    if (menu != nullptr) menu->showMultiplayerGameOver();
    return;
  }
  switch (storage.game_Mode) {
    case GAME_MODE::CHALLENGE:
      CommitChallengeGameOver(won);
      return;
    case GAME_MODE::LOCAL:
    case GAME_MODE::CPU:
    case GAME_MODE::PRACTICE:
      hub::Ads_Wrapper::ShowInterstitial();
      if (menu != nullptr) menu->showSceneOverController();
      return;
    // Nothing to show here: online matches have already returned above.
    case GAME_MODE::MULTIPLAYER:
      return;
  }
}

void GameManager::playOnlineYesAction() {
  platform::Time::SetTimeScale(1);
  DataManager* menu = dataManager.Get();
  // Without a menu the method stops before crediting the reward, since the search for an opponent
  // could not follow.
  if (menu == nullptr) return;
  // The cleared level's reward is credited here: no result panel follows.
  CreditLevelReward();
  if (UI_Manager* home = menu->uiManager.Get()) home->showHomeScreen();
  // Stored before the search begins, so that whatever the search sets up can already read the
  // free-style choice.
  LocalStorage::getInstance().isFreeStyle = true;
  menu->showFindingOpponent(0);
}

void GameManager::playOnlineNoAction() {
  if (PopupManager* popups = Popups(*this); popups != nullptr && playOnlinePopup) {
    popups->animatePopupAwayFromScreen(*playOnlinePopup);
  }
  platform::Time::SetTimeScale(1);
  // The counterpart of the credit in playOnlineYesAction: the player stays with the level, so its
  // result panel comes up instead.
  ShowLevelResultPanel();
}

void GameManager::resetGame() {
  hub::YV_SceneManager::Instance()->ReloadCurrentCoreScene();
}

}  // namespace carrom
