#include "app/frame/safe_frame.h"
#include "app/navigation/scene_table.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/build.h"
#include "sudoku/scenes/portrait_canvas_fit.h"
#include "sudoku/screens/screen_views.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

// Above the hub's screens, below the popups and toasts.
constexpr int kTabSortingOrder = 100;

// The records come from the hub's owners; a tab opened over a scene without them brings its own.
void EnsureRecordOwners() {
  if (StatsManager::instance && YV_TrophyManager::instance) return;
  platform::GameObject* systems = platform::CreateGameObject("StatsSystems");
  if (!StatsManager::instance) systems->AddComponent<StatsManager>();
  if (!YV_TrophyManager::instance) systems->AddComponent<YV_TrophyManager>();
}

// A full-screen canvas whose portrait frame keeps the screen whole in any window, clear of the
// banner, over a backdrop that hides the scene below and takes its taps.
platform::GameObject* BuildTabFrame(const std::string& name) {
  platform::GameObject* canvas = platform::MakeCanvas(name + "Canvas", kTabSortingOrder);
  canvas->AddComponent<PortraitCanvasFit>();
  platform::MakePanel(canvas, "Backdrop", platform::Theme::kBackground);
  platform::GameObject* frame =
      MakeSafeFrame(canvas, {screen_views::kFrameWidth, screen_views::kFrameHeight});
  return frame;
}

}  // namespace

void BuildStatsTabScene() {
  EnsureRecordOwners();
  BuildStatsPanel(BuildTabFrame("Stats"), true);
}

void BuildCalendarTabScene() {
  EnsureRecordOwners();
  BuildCalendarPanel(BuildTabFrame("Calendar"), true);
}

void RegisterStatsScenes() {
  platform::SceneManager::Register(SceneTable::Shared().TabSceneName(TabScene::Stats, "Stats"),
                                   [](platform::Scene&) { BuildStatsTabScene(); });
  platform::SceneManager::Register(
      SceneTable::Shared().TabSceneName(TabScene::Calendar, "Calendar"),
      [](platform::Scene&) { BuildCalendarTabScene(); });
}

}  // namespace hub
