/*
 * Boots the app on a test harness and gives tests the moves of a player: open the hub, start a
 * game, tap an element, press back, read a label. Set-up clears the static state, registers the
 * scenes and loads the boot scene, which builds the persistent frame that the navigator calls rely
 * on. Helpers that change scenes end in Settle, so a test continues on an idle navigator. Failed
 * steps are fatal assertions, which end the helper they occur in and not the calling test.
 */
#include "tests/app/hub/hub_fixture.h"

#include <filesystem>

#include "app/frame/persistent_frame.h"
#include "app/hub/hub_menu_scenes.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "app/scenes/hub_scenes.h"
#include "app/startup/yv_init_manager.h"
#include "app/ui_services/tq_toast_manager.h"
#include "app/ui_services/ui_services_setup.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/headless/snapshot.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "sdk/core/core.h"
#include "sudoku/saved/sudoku_game_save_data.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/scenes/sudoku_game_scene.h"
#include "sudoku/screens/stats_screens.h"

namespace hub::hubtest {

void HubTest::SetUp() {
  // Static state outlives a test within one process, so what the last test left is cleared before
  // anything boots.
  TQ_StatsData::ResetSessionState();
  PlovanSDK::Core::Reset();
  harness.wallClock().SetUtc(2026, 3, 18, 12);

  // As the app registers them: the placeholders first, then each built scene over its own.
  RegisterHubScenes();
  RegisterSudokuGameScene();
  RegisterStatsScenes();
  RegisterHubMenuScenes();
  platform::SceneManager::Register("Boot", [](platform::Scene&) {
    platform::GameObject* managers = BuildPersistentFrame();
    // A frame that already holds a toast manager, even an inactive one, has its services; adding
    // them again would double them.
    if (managers->GetComponentInChildren<TQ_ToastManager>(true) == nullptr) {
      AddUiServices(managers);
    }
  });
  Boot();
  // Restart has no such call, because it keeps the data folder and the settings stored there.
  YV_InitManager::WriteFirstRunSettings();
}

void HubTest::Boot() {
  // Sized before the scene loads, so that its layout starts from these pixels.
  platform::Screen& screen = harness.engine().screen();
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  screen.safeAreaPixels = {0, 0, 1080, 1920};
  ASSERT_TRUE(harness.engine().LoadNow("Boot"));
  harness.Step();
}

void HubTest::Restart() {
  // These resets stand in for the end of the process, which would have taken the static state with
  // it.
  harness.Restart([] {
    PlovanSDK::Core::Reset();
    TQ_StatsData::ResetSessionState();
    YV_InitManager::ResetRunState();
  });
  Boot();
}

void HubTest::TearDown() {
  TQ_StatsData::ResetSessionState();
}

void HubTest::OpenHub() {
  YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
}

void HubTest::StartGame(Difficulty difficulty, int counter) {
  TQ_StatsData::SetDifficultySelected(static_cast<int>(difficulty));
  TQ_StatsData::SetLevelOn(counter);
  // A game that is already open is left for the hub first, so the game scene is entered anew with
  // the new selection.
  if (ActiveScene() == "Game") OpenHub();
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Game);
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
}

void HubTest::Settle() {
  // One frame runs even when the navigator is idle, and one more after it has become idle. The cap
  // of 600 frames turns a scene change that does not end into a failed assertion instead of a
  // hang.
  harness.Step();
  for (int i = 0; i < 600 && YV_SceneManager::instance->IsBusy(); ++i)
    harness.Step();
  ASSERT_FALSE(YV_SceneManager::instance->IsBusy());
  harness.Step();
}

std::string HubTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene == nullptr ? std::string() : scene->name();
}

std::string HubTest::OpenTab() const {
  return YV_SceneManager::instance->CurrentTabScene();
}

void HubTest::Tap(const std::string& name) {
  platform::GameObject* element = platform::GameObject::Find(name);
  ASSERT_NE(element, nullptr) << "no active element named " << name;
  Tap(element);
}

void HubTest::Tap(platform::GameObject* element) {
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->activeInHierarchy()) << element->name();
  // Where the element is now, also when its screen was built or shown in this very frame.
  platform::UiSystem::Get().LayoutNow();
  harness.TapAt(element->transformAs<platform::RectTransform>().WorldRect().center());
}

void HubTest::PressEscape() {
  harness.PressBack();
}

// False for a hidden element and also for a name that matches nothing.
bool HubTest::Shown(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  return element != nullptr && element->activeInHierarchy();
}

std::string HubTest::TextOf(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  // The reason comes back as text, so a failed comparison prints it: a hidden Status label gives
  // "<Status not shown>".
  if (element == nullptr) return "<" + name + " not shown>";
  const platform::Text* text = element->GetComponentInChildren<platform::Text>();
  return text == nullptr ? "<" + name + " has no label>" : text->text();
}

std::vector<ShownToast> HubTest::Toasts() const {
  std::vector<ShownToast> shown;
  for (const TQ_Toast* toast : platform::FindObjectsOfType<TQ_Toast>()) {
    if (toast->_text) shown.push_back({toast->_text->text(), toast->_color});
  }
  return shown;
}

void HubTest::WriteSavedGame(Difficulty difficulty, float elapsedSeconds) {
  SudokuGameSaveData save;
  save.difficulty = static_cast<int>(difficulty);
  // The cells keep their default values; only their number is made right.
  save.cells.resize(SudokuGameSaveData::kCells);
  save.elapsedTime = elapsedSeconds;
  save.isActiveGame = true;
  platform::PlayerPrefs::SetString(YV_BackResume::SAVE_KEY, platform::json::ToJson(save));
}

std::string HubTest::Snapshot(const std::string& name) {
  const std::filesystem::path folder = KV_HUB_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(platform::RenderSnapshotPng(harness.engine(), path, 1080, 1920)) << path;
  return path;
}

}  // namespace hub::hubtest
