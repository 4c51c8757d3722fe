/*
 * Drives the real game scene on a headless engine: boots the persistent frame, opens a game
 * through the navigator and turns board coordinates into pointer presses. SetUp registers the
 * scenes and loads Boot; StartGame then has to run before the helpers that read the board, since
 * those go through YV_MainGrid::instance. The tap helpers all end in Tap, which steps two frames,
 * so game time moves on with each tap. FillLeaving instead writes the cells directly and steps no
 * frame.
 */
#include "tests/sudoku/play/play_fixture.h"
#include "app/startup/yv_init_manager.h"

#include <memory>

#include "app/frame/persistent_frame.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/tq_toast.h"
#include "app/ui_services/tq_toast_manager.h"
#include "app/ui_services/ui_services_setup.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "sdk/player_data/player_data_module.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_booster_bar.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/scenes/sudoku_game_scene.h"
#include "sudoku/settings/yv_settings_key.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"

namespace hub::playtest {

// Session state and the SDK core are reset before any scene is registered or built, so Boot does
// not start on what an earlier test in the same process left there.
void GameSceneTest::SetUp() {
  TQ_StatsData::ResetSessionState();
  PlovanSDK::Core::Reset();
  RegisterSudokuGameScene();
  platform::SceneManager::Register("Boot", [](platform::Scene&) {
    platform::GameObject* managers = BuildPersistentFrame();
    // The services go in only if the frame brought no toast manager of its own, which keeps them
    // from being added twice.
    if (managers->GetComponentInChildren<TQ_ToastManager>(true) == nullptr) {
      AddUiServices(managers);
    }
  });
  // A single root object is enough here: the main menu only has to be a place the navigator can go
  // to between two games.
  platform::SceneManager::Register(
      "MainMenu", [](platform::Scene&) { platform::CreateGameObject("MainMenuRoot"); });
  // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body.
  ASSERT_TRUE(harness.engine().LoadNow("Boot"));
  harness.Step();
  WriteDefaultSettings();
}

void GameSceneTest::TearDown() {
  TQ_StatsData::ResetSessionState();
}

void GameSceneTest::WriteDefaultSettings() {
  YV_InitManager::WriteFirstRunSettings();
}

void GameSceneTest::StartGame(Difficulty difficulty, int counter) {
  TQ_StatsData::SetDifficultySelected(static_cast<int>(difficulty));
  TQ_StatsData::SetLevelOn(counter);
  // Remembers the queue's length instead of emptying it: with 7 events queued, GameEvents starts
  // reading at index 7. The mark is taken before the detour through the main menu, so whatever is
  // queued while the old game closes counts for the new one.
  events_from_ = PlovanSDK::AnalyticsModule::Instance().Queue().size();
  // The navigator ignores a request for the scene on screen: a new game comes through the hub.
  if (ActiveScene() == "Game") {
    YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
    Settle();
  }
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Game);
  Settle();
  // A fatal assertion returns from this helper only; the calling test goes on to its next
  // statement.
  ASSERT_EQ(ActiveScene(), "Game");
}

void GameSceneTest::Settle() {
  // One frame for the request to take effect before IsBusy is polled. The loop's limit of 600
  // frames turns a navigator that never becomes idle into a failure instead of a hang.
  harness.Step();
  for (int i = 0; i < 600 && YV_SceneManager::instance->IsBusy(); ++i)
    harness.Step();
  ASSERT_FALSE(YV_SceneManager::instance->IsBusy());
  harness.Step();
}

std::string GameSceneTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  // With no active scene the name is empty, so a comparison with a scene name simply fails.
  return scene == nullptr ? std::string() : scene->name();
}

void GameSceneTest::Tap(platform::GameObject* element) {
  ASSERT_NE(element, nullptr);
  // The point is worked out once, so the release lands where the press did even if the element
  // moves in the frame between.
  const platform::Vector2 point =
      element->transformAs<platform::RectTransform>().WorldRect().center();
  auto& input = harness.engine().input();
  input.QueuePointer({platform::PointerEvent::Type::Down, 0, point});
  harness.Step();
  input.QueuePointer({platform::PointerEvent::Type::Up, 0, point});
  harness.Step();
}

void GameSceneTest::TapCell(int row, int col) {
  Tap(&Cell(row, col).gameObject());
}

void GameSceneTest::TapDigit(int digit) {
  // Digits are 1-based and the picker's items 0-based: digit 5 is item 4. The 0 that
  // ConflictingDigit can return has no button.
  YV_ItemSlotPicker* button = YV_SlotPicker::instance->_items.at(digit - 1).Get();
  ASSERT_NE(button, nullptr);
  Tap(&button->gameObject());
}

void GameSceneTest::TapTool(const std::string& name) {
  TapPath("GameCanvas/Frame/BoosterBar/" + name + "/Button");
}

void GameSceneTest::TapPath(const std::string& path) {
  Tap(Find(path));
}

platform::GameObject* GameSceneTest::Find(const std::string& path) {
  return platform::GameObject::Find(path);
}

YV_MainGrid& GameSceneTest::Grid() {
  return *YV_MainGrid::instance;
}
YV_GameManager& GameSceneTest::Controller() {
  return *YV_GameManager::instance;
}

YV_ItemSubGrid& GameSceneTest::Cell(int row, int col) {
  // Cells are stored row by row: row 4, column 7 is item 4 * 9 + 7 = 43.
  return *Grid()._gridItems.at(static_cast<std::size_t>(row * 9 + col));
}

YV_BoosterBtn& GameSceneTest::Booster(const std::string& name) {
  platform::GameObject* button = Find("GameCanvas/Frame/BoosterBar/" + name + "/Button");
  return *button->GetComponent<YV_BoosterBtn>();
}

int GameSceneTest::Solution(int row, int col) {
  // Reads the level's own solution rather than the cell's content, so it answers for open cells
  // too.
  return Grid()._levelSelected->GetSolution(row, col);
}

std::pair<int, int> GameSceneTest::FirstEmpty() {
  for (int i = 0; i < 81; ++i) {
    if (Cell(i / 9, i % 9).IsEmpty()) return {i / 9, i % 9};
  }
  // Stands for a full board. Callers pass the pair straight on to Cell, so they need at least one
  // open cell.
  return {-1, -1};
}

// Returns the lowest digit the board refuses, or 0 if it would take all nine.
int GameSceneTest::ConflictingDigit(int row, int col) {
  for (int digit = 1; digit <= 9; ++digit) {
    if (!Grid().board().IsValidPlacement(Cell(row, col), digit)) return digit;
  }
  return 0;
}

int GameSceneTest::OpenCells() {
  int open = 0;
  for (int i = 0; i < 81; ++i)
    open += Cell(i / 9, i % 9).IsEmpty() ? 1 : 0;
  return open;
}

int GameSceneTest::SolveByTaps(int leaveOpen) {
  int placed = 0;
  while (OpenCells() > leaveOpen) {
    const auto [row, col] = FirstEmpty();
    // The cell is selected first, because a digit tap acts on the selected cell.
    TapCell(row, col);
    TapDigit(Solution(row, col));
    // A refused digit leaves the number of open cells unchanged, so without the break the loop
    // would try the same cell forever. The failure is non-fatal because GoogleTest's fatal
    // assertions need a function that returns void.
    if (!Cell(row, col).isPostFilled) {
      ADD_FAILURE() << "the board did not take the solution at " << row << ", " << col;
      break;
    }
    ++placed;
  }
  return placed;
}

void GameSceneTest::FillLeaving(int leaveOpen) {
  while (OpenCells() > leaveOpen) {
    const auto [row, col] = FirstEmpty();
    // Written without a tap, so the game's handling of a placed digit does not run for these
    // cells. Each pass fills the first open cell, which makes FirstEmpty move on to the next one.
    Cell(row, col).ID = PickerItemFor(Solution(row, col));
    Cell(row, col).isPostFilled = true;
  }
}

void GameSceneTest::TapTheLastDigit() {
  FillLeaving(1);
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  TapDigit(Solution(row, col));
}

std::vector<std::string> GameSceneTest::Sounds() const {
  std::vector<std::string> names;
  if (platform::AudioSystem* audio = platform::AudioSystem::Find()) {
    for (const platform::PlayedClip& clip : audio->PlayedClips())
      names.push_back(clip.name);
  }
  return names;
}

platform::TestAdNetwork& GameSceneTest::Ads() {
  return *platform::TestAdNetwork::Find();
}

void GameSceneTest::LoadRewardedVideo() {
  harness.Step();  // a load in flight answers first
  Ads_Rewarded& unit = *TQ_AdsManager::instance->_rewarded;
  // Loads only when no ad can be shown yet; the fill is scripted before the request so that this
  // load is the one it answers.
  if (unit._rewardedAd == nullptr || !unit._rewardedAd->CanShowAd()) {
    Ads().unit(platform::AdUnitKind::Rewarded).loads.push_back(platform::TestAdLoad::Filled());
    unit.LoadRewardedAd();
    harness.Step();
  }
  ASSERT_TRUE(Ads_Wrapper::CheckLoaded());
}

void GameSceneTest::WatchVideoToTheEnd() {
  ASSERT_EQ(Ads().fullScreenShown(), platform::AdUnitKind::Rewarded);
  // The extra 0.1 s carries the clock past the video's end before the close button is tapped.
  harness.StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.1);
  ASSERT_TRUE(harness.Tap(platform::TestAdViews::kCloseButton));
  harness.Step();
}

std::vector<LoggedEvent> GameSceneTest::GameEvents() const {
  std::vector<LoggedEvent> found;
  const auto& queue = PlovanSDK::AnalyticsModule::Instance().Queue();
  // The saved index is valid only while the queue is not drained; a queue shorter than the mark
  // gives an empty list.
  for (std::size_t i = events_from_; i < queue.size(); ++i) {
    if (queue[i].e >= kLevelStart && queue[i].e <= kLevelFailed) {
      found.push_back({queue[i].e, queue[i].v, queue[i].v2});
    }
  }
  return found;
}

int GameSceneTest::PlayerDataLevel() {
  return PlovanSDK::PlayerDataModule::Instance().GetInt("level", -1);
}

std::vector<std::string> GameSceneTest::Toasts() const {
  std::vector<std::string> texts;
  for (const TQ_Toast* toast : platform::FindObjectsOfType<TQ_Toast>()) {
    if (toast->_text) texts.push_back(toast->_text->text());
  }
  return texts;
}

}  // namespace hub::playtest
