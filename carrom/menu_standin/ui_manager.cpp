/*
 * Moves the player between the carrom menu scene and the match scene, and keeps the menu's panels
 * and game_state in step with the requested scene. A null dataManager handle skips the panel
 * calls, but the scene load and the state change still happen.
 */
#include "carrom/menu_standin/ui_manager.h"

#include "app/navigation/yv_scene_manager.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/popup_manager.h"

namespace carrom {

void UI_Manager::showGameScreen() {
  DataManager* menu = dataManager.Get();
  if (menu != nullptr) {
    menu->hideALL();
    menu->hideTopBar();
    menu->hideBottomBar();
  }
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Game_Carrom);
  if (menu != nullptr) {
    if (PopupManager* popups = menu->popupManager.Get()) popups->showLoading();
  }
  game_state = GAME_STATE::PLAYING;
}

void UI_Manager::showHomeScreen() {
  LocalStorage::getInstance().isOnlineMatch = false;
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Carrom);
  if (DataManager* menu = dataManager.Get()) {
    menu->showHomeView();
    menu->showTopBar();
    menu->showBottomBar();
  }
  game_state = GAME_STATE::HOME;
}

}  // namespace carrom
