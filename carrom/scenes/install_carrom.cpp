#include "app/navigation/scene_table.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/scene.h"

namespace carrom {

void InstallCarrom() {
  const hub::SceneTable& table = hub::SceneTable::Shared();
  platform::SceneManager::Register(
      table.CoreSceneName(hub::CoreScene::MainMenu_Carrom, "MainMenu_Carrom"),
      [](platform::Scene&) { BuildMainMenuCarromScene(); });
  platform::SceneManager::Register(table.CoreSceneName(hub::CoreScene::Game_Carrom, "Game_Carrom"),
                                   [](platform::Scene&) { BuildGameCarromScene(); });
}

}  // namespace carrom
