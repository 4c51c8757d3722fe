/*
 * Sets up a small app for the screen tests and gives them their actions: opening a tab, tapping,
 * finding a calendar day, reading toasts and taking a picture. SetUp registers the scenes, loads
 * Boot for the persistent frame and then goes to MainMenu through the navigator. Taps are sent as
 * screen positions, so an element must be active and laid out to receive one. Scene changes take
 * several frames, so a step that starts one has to be followed by Settle.
 */
#include "tests/sudoku/screens/screens_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "app/frame/persistent_frame.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/tq_toast_manager.h"
#include "app/ui_services/ui_services_setup.h"
#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/text.h"
#include "sudoku/screens/cl_grid_item.h"
#include "sudoku/screens/cl_grid_main.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub::screentest {

void ScreensTest::SetUp() {
  // The profile is reached through static calls, so its session state could pass from one test to
  // the next; it is cleared here and again in TearDown.
  TQ_StatsData::ResetSessionState();
  harness.wallClock().SetUtc(2026, 3, 18, 12);
  harness.engine().screen().widthPixels = 1080;
  harness.engine().screen().heightPixels = 1920;
  harness.engine().screen().safeAreaPixels = {0, 0, 1080, 1920};
  platform::SceneManager::Register("Boot", [](platform::Scene&) {
    platform::GameObject* managers = BuildPersistentFrame();
    if (managers->GetComponentInChildren<TQ_ToastManager>(true) == nullptr) {
      AddUiServices(managers);
    }
  });
  platform::SceneManager::Register("MainMenu", [](platform::Scene&) {
    platform::GameObject* systems = platform::CreateGameObject("HubSystems");
    systems->AddComponent<StatsManager>();
    systems->AddComponent<YV_TrophyManager>();
  });
  // A bare scene lets navigation to "Game" finish; a test that needs the board registers the full
  // scene afterwards.
  platform::SceneManager::Register(
      "Game", [](platform::Scene&) { platform::CreateGameObject("GameRoot"); });
  RegisterStatsScenes();
  ASSERT_TRUE(harness.engine().LoadNow("Boot"));
  harness.Step();
  YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  if (const char* dir = std::getenv("KV_SCREENS_SNAPSHOT_DIR")) snapshot_dir_ = dir;
}

void ScreensTest::TearDown() {
  TQ_StatsData::ResetSessionState();
}

void ScreensTest::Settle() {
  // The first frame lets a request from a tap or a key reach the navigator before IsBusy is asked.
  // The wait ends after 600 frames, so a stuck load fails the test instead of hanging it.
  harness.Step();
  for (int i = 0; i < 600 && YV_SceneManager::instance->IsBusy(); ++i)
    harness.Step();
  ASSERT_FALSE(YV_SceneManager::instance->IsBusy());
  harness.Step();
}

void ScreensTest::OpenTab(TabScene tab) {
  YV_SceneManager::instance->OpenTab(tab);
  Settle();
  ASSERT_TRUE(YV_SceneManager::instance->IsTabOpen());
}

bool ScreensTest::TabOpen() const {
  return YV_SceneManager::instance->IsTabOpen();
}

std::string ScreensTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene == nullptr ? std::string() : scene->name();
}

void ScreensTest::Tap(platform::GameObject* element) {
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->activeInHierarchy()) << element->name();
  harness.TapAt(element->transformAs<platform::RectTransform>().WorldRect().center());
}

void ScreensTest::Tap(const std::string& name) {
  Tap(platform::GameObject::Find(name));
}

CL_GridMain& ScreensTest::Grid() {
  std::vector<CL_GridMain*> grids = platform::FindObjectsOfType<CL_GridMain>();
  EXPECT_FALSE(grids.empty());
  return *grids.back();
}

// Neighbouring months share the grid, so the number alone is not enough: March 2026 also shows 23
// to 28 February. With no match a failure is recorded and the first cell is returned, as a
// reference must refer to something.
CL_GridItem& ScreensTest::Day(int day) {
  for (const platform::Handle<CL_GridItem>& item : Grid().GridItems) {
    if (item->DayType() == CalendarDayType::CurrentMonth && item->DayNumber() == day) return *item;
  }
  ADD_FAILURE() << "no cell for day " << day;
  return *Grid().GridItems.front();
}

void ScreensTest::TapDay(int day) {
  Tap(&Day(day).gameObject());
}

std::vector<ShownToast> ScreensTest::Toasts() const {
  std::vector<ShownToast> shown;
  for (const TQ_Toast* toast : platform::FindObjectsOfType<TQ_Toast>()) {
    shown.push_back({toast->_text ? toast->_text->text() : std::string(), toast->_color});
  }
  return shown;
}

std::string ScreensTest::Snapshot(const std::string& name) {
  std::filesystem::path folder = snapshot_dir_.empty()
                                     ? std::filesystem::path(harness.dataDir()) / "snapshots"
                                     : std::filesystem::path(snapshot_dir_);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  EXPECT_TRUE(platform::RenderSnapshotPng(harness.engine(), path, 1080, 1920)) << path;
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  return path;
}

}  // namespace hub::screentest
