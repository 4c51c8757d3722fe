/*
 * Fills the scene manager with one builder per scene name and holds the builders themselves. A
 * builder runs when its scene is loaded, long after registration, and creates the scene's objects
 * from code. The splash builder also adds the component that later switches to the game or the
 * menu, so the splash needs no exit of its own. The standalone-clients flag is shared between its
 * setter and the splash builder, which reads it once per build.
 */
#include "app/scenes/hub_scenes.h"

#include "app/frame/persistent_frame.h"
#include "app/navigation/scene_table.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/scenes/back_key.h"
#include "app/scenes/splash_mark.h"
#include "app/startup/yv_init_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player_data/player_data_definition.h"
#include "services/standalone/standalone_clients.h"

namespace hub {

namespace {
// A function-local static gives the setter and the getter one shared flag, false until something
// sets it.
bool& StandaloneClientsSetting() {
  static bool placed = false;
  return placed;
}
}  // namespace

// Takes effect at the next splash build; a splash already on screen is left as it is, so the
// launch option has to be applied before the first scene loads.
void SetStandaloneClientsOnSplash(bool placed) {
  StandaloneClientsSetting() = placed;
}

bool StandaloneClientsOnSplash() {
  return StandaloneClientsSetting();
}

void BuildSplashScene() {
  BuildPersistentFrame();
  platform::GameObject* canvas = platform::MakeCanvas("SplashCanvas");
  platform::MakePanel(
      canvas, "Background", platform::Color::White(),
      platform::Sprite::Gradient(platform::Theme::kPrimary, platform::Theme::kPrimaryDark));
  platform::Text* title =
      platform::MakeText(canvas, "Title", "Kivanta", 150, platform::Theme::kTextOnPrimary);
  title->SetFontStyle(platform::FontStyle::Bold);
  platform::Place(&title->gameObject(), {0.5f, 0.56f}, {1000, 220});
  platform::Text* tagline =
      platform::MakeText(canvas, "Tagline", "Sudoku · Carrom · Ludo", platform::Theme::kTitle,
                         platform::Theme::kTextOnPrimary.WithAlpha(0.8f));
  platform::Place(&tagline->gameObject(), {0.5f, 0.49f}, {1000, 90});
  // An empty 120 x 120 rect; SplashMark brings the dots.
  platform::GameObject* mark = platform::MakeRect(canvas, "LoadingMark");
  platform::Place(mark, {0.5f, 0.3f}, {120, 120});
  mark->AddComponent<SplashMark>();

  platform::CreateGameObject("YV_InitManager")->AddComponent<YV_InitManager>();
  // Every run starts the SDK, a first run included.
  auto* sdk_host =
      platform::CreateGameObject("PlovanSDKManager")->AddComponent<PlovanSDK::PlovanSDKManager>();
  // Assigned after AddComponent has returned, so the host doesn't have the definition yet while it
  // is being added.
  sdk_host->playerDataDefinition = PlovanSDK::PlayerDataDefinition::LoadAsset();
  if (StandaloneClientsOnSplash()) AddStandaloneClients();
}

void BuildPlaceholderScene(const std::string& name) {
  // The scene name prefixes the canvas name: "Ludo" would give "LudoCanvas".
  platform::GameObject* canvas = platform::MakeCanvas(name + "Canvas");
  platform::MakePanel(canvas, "Background", platform::Theme::kBackground);
  platform::Text* label = platform::MakeText(canvas, "SceneName", name, platform::Theme::kHeadline);
  label->SetFontStyle(platform::FontStyle::Bold);
  // Carrom's and Ludo's menus stand in here until their games are built: their back key
  // returns to the hub they were opened from.
  AddSceneBackAction([] { YV_SceneManager::Instance()->LoadCoreScene(CoreScene::MainMenu); });
}

void RegisterHubScenes() {
  const SceneTable& table = SceneTable::Shared();
  for (const CoreSceneEntry& entry : table.coreScenes) {
    // The lambda captures its own copy of the name, because it runs after this loop and its
    // variables are gone.
    const std::string name = entry.sceneName;
    platform::SceneManager::Register(name,
                                     [name](platform::Scene&) { BuildPlaceholderScene(name); });
  }
  for (const TabSceneEntry& entry : table.tabScenes) {
    const std::string name = entry.sceneName;
    platform::SceneManager::Register(name,
                                     [name](platform::Scene&) { BuildPlaceholderScene(name); });
  }
  // The splash got a placeholder in the first loop like every core scene. This pass registers its
  // name again with the real builder, so it has to stay after that loop.
  for (const CoreSceneEntry& entry : table.coreScenes) {
    if (entry.scene == CoreScene::Splash) {
      platform::SceneManager::Register(entry.sceneName,
                                       [](platform::Scene&) { BuildSplashScene(); });
    }
  }
}

}  // namespace hub
