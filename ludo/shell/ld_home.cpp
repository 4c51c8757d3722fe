#include "ludo/shell/ld_home.h"

#include "app/navigation/yv_scene_manager.h"
#include "ludo/engine/ludo_local_storage.h"

namespace ludo {

void LD_Home::Click_Back() {
  // The hub itself, never a step back: the game scene may be what lies behind.
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu);
}

void LD_Home::Click_FourPlayers() {
  Ludo_LocalStorage::getInstance().playerNumber = Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER;
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Game_Ludo);
}

}  // namespace ludo
