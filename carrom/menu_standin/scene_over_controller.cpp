#include "carrom/menu_standin/scene_over_controller.h"

#include "carrom/common/local_storage.h"
#include "carrom/common/player_names.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/popup_manager.h"
#include "carrom/menu_standin/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace carrom {

void SceneOverController::Show(const char* title, const std::string& line) {
  if (platform::Text* label = wonPanelTitle.Get()) label->SetText(title);
  if (platform::Text* label = wonPanelName.Get()) label->SetText(line);
  if (platform::GameObject* panel = playerWonPanel.Get()) panel->SetActive(true);
}

void SceneOverController::setGameOver() {
  const LocalStorage& storage = LocalStorage::getInstance();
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
      Show(p1Won ? "Level cleared" : "Level failed",
           "Level " + std::to_string(storage.lastGameInfo->levelPlayed));
      break;
    default:
      break;
  }
  if (DataManager* menu = dataManager.Get()) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->hideLoading();
  }
}

void SceneOverController::hideGameOver() {
  if (platform::GameObject* panel = playerWonPanel.Get()) panel->SetActive(false);
}

bool SceneOverController::isShowing() const {
  const platform::GameObject* panel = playerWonPanel.Get();
  return panel != nullptr && panel->activeInHierarchy();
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

}  // namespace carrom
