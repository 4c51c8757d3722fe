/*
 * Ties each Ludo scene name to a lambda that runs its builder; the Scene argument goes unused
 * because the builders add their objects to the scene being loaded.
 */
#include "app/navigation/scene_table.h"
#include "ludo/scenes/ludo_scenes.h"
#include "platform/core/scene.h"

namespace ludo {

void InstallLudo() {
  const hub::SceneTable& table = hub::SceneTable::Shared();
  platform::SceneManager::Register(
      table.CoreSceneName(hub::CoreScene::MainMenu_Ludo, "MainMenu_Ludo"),
      [](platform::Scene&) { BuildMainMenuLudoScene(); });
  platform::SceneManager::Register(table.CoreSceneName(hub::CoreScene::Game_Ludo, "Game_Ludo"),
                                   [](platform::Scene&) { BuildGameLudoScene(); });
}

}  // namespace ludo
