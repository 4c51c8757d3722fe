#include "app/hub/yv_card_ui.h"

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/screens/cl_calender.h"

namespace hub {

void YV_CardUI::Click_Sudoku() {
  YV_SceneManager::Instance()->LoadCoreScene(CoreScene::MainMenu);
}

void YV_CardUI::Click_Carrom() {
  YV_SceneManager::Instance()->LoadCoreScene(CoreScene::MainMenu_Carrom);
}

void YV_CardUI::Click_Ludo() {
  YV_SceneManager::Instance()->LoadCoreScene(CoreScene::MainMenu_Ludo);
}

void YV_CardUI::Click_Daily() {
  YV_SceneManager* navigator = YV_SceneManager::Instance();
  // A request the navigator would drop must not set up a daily game either.
  if (navigator->IsBusy()) return;
  const platform::DateTime today = CL_Calender::Instance()->today;
  // The counter is the selected difficulty's, so the difficulty goes first.
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Daily));
  TQ_StatsData::SetLevelOn(today.day);
  TQ_StatsData::_dailyDatePlaying = today;
  navigator->LoadCoreScene(CoreScene::Game);
}

}  // namespace hub
