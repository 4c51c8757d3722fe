/*
 * Ends a game on screen: the first win or loss sets a shared game-over mark, shows its panel,
 * clears the saved game, plays a sound and logs an analytics event. A win also advances the level
 * counter, may award the daily trophy and sends the "level" player data. The panel buttons then
 * only ask the scene manager to reload the scene or open the main menu. Missing scene objects are
 * mostly skipped, so the bookkeeping still runs without them.
 */
#include "sudoku/game/yv_game_overs.h"

#include <fmt/format.h>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "sdk/player_data/player_data_module.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/game_feedback.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/screens/yv_stats_group.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

using platform::SetActive;

void SetText(const platform::Handle<platform::Text>& text, const std::string& value) {
  if (platform::Text* found = text.Get()) found->SetText(value);
}

}  // namespace

void YV_GameOvers::RefreshWonRows() {
  if (YV_StatsGroup* group = _wonGroup.Get()) group->SetRows();
}

void YV_GameOvers::ShowWon() {
  // Must come before any side effect: a second call would advance the counter and log the event
  // again.
  if (TQ_StatsData::_isGameOver) return;
  TQ_StatsData::_isGameOver = true;
  // The counter moves on from the level just won, which a resumed game holds itself.
  const YV_MainGrid* grid = YV_MainGrid::instance.Get();
  // Without a grid or a loaded level, the stored counter stands in. A win on index 41 stores 42,
  // even if the counter held another number.
  const int won = grid != nullptr && grid->HasLevel() ? grid->_levelIndex : TQ_StatsData::LevelOn();
  TQ_StatsData::SetLevelOn(won + 1);
  // Hidden first, so it stays hidden for a daily game or when there is no catalogue.
  SetActive(_wonNext, false);
  if (TQ_StatsData::DifficultySelected() == static_cast<int>(Difficulty::Daily)) {
    if (TQ_StatsData::_dailyDatePlaying) {
      YV_TrophyManager::Instance()->AwardTrophy(TrophyType::DailyChallenge,
                                                *TQ_StatsData::_dailyDatePlaying);
    } else {
      platform::Log::Warning("A daily game was won without its date: no trophy is awarded");
    }
  } else if (const YV_AssetsManager* catalogue = YV_AssetsManager::instance.Get()) {
    // Asked after SetLevelOn has stored the new counter; a null level keeps the button hidden.
    SetActive(_wonNext, catalogue->GetLevel() != nullptr);
  }
  SetActive(Won, true);
  SetText(_wonTitle, "Victory");
  // A random figure for display, not a measured statistic.
  const int solvedBy = platform::Engine::Current().random().Range(15, 30);
  SetText(_wonSubTitle, fmt::format("Only {}% have solved this!", solvedBy));
  RefreshWonRows();
  YV_BackResume::ClearSavedGame();
  PlayGameSound(CLIP_NAME::GameComplete);
  // The event gets one less than the player data below: with LevelWon() at 42, it logs 41 and
  // "level" is set to 42.
  PlovanSDK::Core::Analytics().Log(PlovanSDK::AnalyticsModule::Events::LevelComplete,
                                   TQ_StatsData::LevelWon() - 1, 0);
  PlovanSDK::Core::PlayerData().Set("level", std::int32_t{TQ_StatsData::LevelWon()});
}

// Leaves the level counter alone, unlike ShowWon.
void YV_GameOvers::ShowLost(const std::string& title, const std::string& subtitle) {
  if (TQ_StatsData::_isGameOver) return;
  TQ_StatsData::_isGameOver = true;
  SetActive(Lost, true);
  SetText(_lostTitle, title);
  SetText(_lostSubTitle, subtitle);
  YV_BackResume::ClearSavedGame();
  PlayGameSound(CLIP_NAME::GameLost);
  PlovanSDK::Core::Analytics().Log(PlovanSDK::AnalyticsModule::Events::LevelFailed,
                                   TQ_StatsData::LevelWon(), 0);
}

void YV_GameOvers::Click_Next() {
  if (YV_SceneManager* navigator = YV_SceneManager::instance.Get()) {
    navigator->ReloadCurrentCoreScene();
  }
}

// Same reload as Click_Next; the difference is the counter, which only a win has moved.
void YV_GameOvers::Click_Retry() {
  if (YV_SceneManager* navigator = YV_SceneManager::instance.Get()) {
    navigator->ReloadCurrentCoreScene();
  }
}

void YV_GameOvers::Click_Home() {
  if (YV_SceneManager* navigator = YV_SceneManager::instance.Get()) {
    navigator->LoadCoreScene(CoreScene::MainMenu);
  }
}

// The game-over mark stays set, so hiding the panels alone does not let ShowWon or ShowLost run
// again.
void YV_GameOvers::Reset() {
  SetActive(Won, false);
  SetActive(Lost, false);
}

}  // namespace hub
