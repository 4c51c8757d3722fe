/*
 * Ties the calendar panel to the shared CalendarState: creating a calendar resets the state, taps
 * on the day cells change it, and Play turns it into a game and a scene load.
 */
#include "sudoku/screens/cl_calender.h"

#include "app/navigation/yv_scene_manager.h"
#include "platform/core/engine.h"
#include "sudoku/stats/calendar_state.h"
#include "sudoku/stats/calendar_text.h"

namespace hub {

void CL_Calender::Awake() {
  InstanceOF<CL_Calender>::Awake();
  today = platform::Engine::Current().wallClock().LocalNow();
  // The state is shared, so this also drops a day chosen in another calendar.
  CalendarState::Shared().Reset();
}

int CL_Calender::monthTrophies() const {
  return CalendarState::Shared().monthTrophies;
}

bool CL_Calender::canPlay() const {
  return CalendarState::Shared().canPlay;
}

std::string CL_Calender::FormattedToday() const {
  return CalendarText::FormattedToday(today);
}

std::string CL_Calender::GetDaySuffix(int day) {
  return CalendarText::GetDaySuffix(day);
}

void CL_Calender::Click_Play() {
  if (!canPlay()) return;
  YV_SceneManager* navigator = YV_SceneManager::Instance();
  // A request the navigator would drop must not set up a game either.
  if (navigator->IsBusy()) return;
  // The scene loads only when Play reports success; otherwise the player stays on the calendar.
  if (CalendarState::Shared().Play()) navigator->LoadCoreScene(CoreScene::Game);
}

void CL_Calender::Click_Close() {
  if (inTabScene) {
    YV_SceneManager::Instance()->CloseTab();
  } else {
    Hide();
  }
}

void CL_Calender::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
}

void CL_Calender::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

}  // namespace hub
