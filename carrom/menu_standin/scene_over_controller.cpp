/*
 * Turns the last recorded game into a title and a line on the result panel, and leads from there
 * back to the menu. setGameOver picks the wording by game mode and hands level matches to
 * showLevel, which also pays the reward. The way home goes through DataManager to UI_Manager.
 */
#include "carrom/menu_standin/scene_over_controller.h"

#include <algorithm>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/popup_manager.h"
#include "carrom/menu_standin/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace carrom {

// Both texts are set before the panel appears, so it does not open with the previous result.
void SceneOverController::Show(const char* title, const std::string& line) {
  if (platform::Text* label = wonPanelTitle.Get()) label->SetText(title);
  if (platform::Text* label = wonPanelName.Get()) label->SetText(line);
  if (platform::GameObject* panel = playerWonPanel.Get()) panel->SetActive(true);
}

void SceneOverController::setGameOver() {
  const LocalStorage& storage = LocalStorage::getInstance();
  // With no recorded game the mode becomes PRACTICE, which shows no panel. This also keeps
  // showLevel from being reached without a result.
  const GAME_MODE mode =
      storage.lastGameInfo.has_value() ? storage.lastGameInfo->gameMode : GAME_MODE::PRACTICE;
  const bool p1Won =
      storage.lastGameInfo.has_value() && storage.lastGameInfo->wonIndex == TURN::PLAYER_1;
  switch (mode) {
    case GAME_MODE::LOCAL:
      Show("Game Over", (p1Won ? PlayerOneName() : PlayerTwoName()) + " won!");
      break;
    case GAME_MODE::CPU:
      Show(p1Won ? "You won!" : "You lost",
           p1Won ? PlayerOneName() + " beat the computer" : "The computer won this one");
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

// Needs lastGameInfo to hold a value, as it is dereferenced unchecked. The reward is added on each
// call, so call it once per finished level.
void SceneOverController::showLevel() {
  const Carrom_LastGameInfo& info = *LocalStorage::getInstance().lastGameInfo;
  const std::string level = "Level " + std::to_string(info.levelPlayed);
  if (info.wonIndex != TURN::PLAYER_1) {
    Show("Level failed", level);
    return;
  }
  // Stars are held to 0 to 3, matching the three drawn. Level 7 with 2 stars and reward 50 gives
  // "Level 7  ★★☆  +50 coins"; a negative reward reads +0.
  const int stars = std::clamp(info.starsEarned, 0, 3);
  std::string line = level + "  ";
  for (int i = 0; i < 3; ++i)
    line += i < stars ? "\u2605" : "\u2606";
  line += "  +" + std::to_string(std::max(0, info.rewardGot)) + " coins";
  Show("Level cleared", line);
  // A replayed level carries no reward; a first clear its campaign's.
  if (info.rewardGot > 0) hub::TQ_StatsData::SetCoins(hub::TQ_StatsData::Coins() + info.rewardGot);
}

void SceneOverController::hideGameOver() {
  if (platform::GameObject* panel = playerWonPanel.Get()) panel->SetActive(false);
}

bool SceneOverController::isShowing() const {
  const platform::GameObject* panel = playerWonPanel.Get();
  return panel != nullptr && panel->activeInHierarchy();
}

void SceneOverController::Click_Home() {
  // The panel belongs to the persistent menu, so a scene change alone would not remove it.
  hideGameOver();
  showHomeScreen();
}

void SceneOverController::showHomeScreen() {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  menu->resetTopBar();
  if (UI_Manager* home = menu->uiManager.Get()) home->showHomeScreen();
}

}  // namespace carrom
