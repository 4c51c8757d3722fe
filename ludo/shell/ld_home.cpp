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

void LD_Home::Click_Cpu() {
  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  store.playerNumber = Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER;
  store.isP1_Cpu = true;
  store.isP2_Cpu = true;
  store.isP3_Cpu = true;
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Game_Ludo);
}

}  // namespace ludo
