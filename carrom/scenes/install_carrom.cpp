/*
 * Ties each carrom scene's name to the function that builds it and hooks coin changes to the top
 * bar. Registering builds nothing: each lambda runs its builder when the scene manager calls it.
 * InstallCarrom must therefore run before any of these scenes is loaded.
 */
#include <string>

#include "app/navigation/scene_table.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/devtools/devtool_scenes.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace carrom {

void InstallCarrom() {
  const hub::SceneTable& table = hub::SceneTable::Shared();
  platform::SceneManager::Register(
      table.CoreSceneName(hub::CoreScene::MainMenu_Carrom, "MainMenu_Carrom"),
      [](platform::Scene&) { BuildMainMenuCarromScene(); });
  platform::SceneManager::Register(table.CoreSceneName(hub::CoreScene::Game_Carrom, "Game_Carrom"),
                                   [](platform::Scene&) { BuildGameCarromScene(); });
  platform::SceneManager::Register(
      table.CoreSceneName(hub::CoreScene::Splash_Carrom, "Splash_Carrom"),
      [](platform::Scene&) { BuildSplashCarromScene(); });
  platform::SceneManager::Register(
      table.CoreSceneName(hub::CoreScene::Tutorial_Carrom, "Tutorial_Carrom"),
      [](platform::Scene&) { BuildTutorialCarromScene(); });
  // The developer tools: outside the scene table, reached only by their names.
  platform::SceneManager::Register("LevelEditor_Carrom",
                                   [](platform::Scene&) { BuildLevelEditorScene(); });
  platform::SceneManager::Register("LevelGenerator_Carrom",
                                   [](platform::Scene&) { BuildLevelGeneratorScene(); });
  platform::SceneManager::Register("PhysicsTuning_Carrom",
                                   [](platform::Scene&) { BuildPhysicsTuningScene(); });
  // Every coin write shows on the carrom top bar while it is there.
  hub::TQ_StatsData::SetCoinTextHook([](int coins) {
    // The bar is looked up again on every coin write, since it may not exist yet or may be gone.
    // With no bar or no text the write is simply not shown; the hook keeps no copy of the value to
    // show later.
    Global_Topbar* bar = Global_Topbar::instance.Get();
    if (bar == nullptr) return;
    if (platform::Text* text = bar->txt_CoinValue.Get()) text->SetText(std::to_string(coins));
  });
}

}  // namespace carrom
