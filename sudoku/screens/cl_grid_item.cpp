/*
 * Shows one day in a calendar cell and handles its tap. CL_GridMain calls SetDay on every cell
 * when it lays out a month, and each won day adds itself to the shared trophy count. A tap goes to
 * CalendarState, which decides the outcome; the cell then shows a toast if needed and has the
 * selection marks redrawn from that state.
 */
#include "sudoku/screens/cl_grid_item.h"

#include <string>

#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/cl_grid_main.h"
#include "sudoku/stats/calendar_state.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

platform::DateTime StartOfDay(int year, int month, int day) {
  constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
  // The 64-bit factor keeps the product from overflowing: a 32-bit count of milliseconds would run
  // out after 24 days. January 2nd 1970 is day 1, so it gives 86,400,000.
  return platform::WallClock::FromUnixMilliseconds(platform::DaysFromCivil(year, month, day) *
                                                   kMillisecondsPerDay);
}

void SetTextColor(const platform::Handle<platform::Text>& text, platform::Color color) {
  if (platform::Text* found = text.Get()) found->SetColor(color);
}

}  // namespace

void CL_GridItem::SetDay(int day, int year, int month, CalendarDayType type) {
  day_number_ = day;
  day_type_ = type;
  date_ = StartOfDay(year, month, day);
  if (platform::Text* text = _text.Get()) text->SetText(std::to_string(day));

  if (type != CalendarDayType::CurrentMonth) {
    // Scaling to zero hides the cell while its object stays active. The early return also keeps
    // days of other months out of the trophy count.
    transform().SetLocalScale({0, 0, 0});
    SetTextColor(_text, kOtherMonthTextColor);
    if (platform::Button* button = _button.Get()) button->SetInteractable(false);
    return;
  }
  transform().SetLocalScale({1, 1, 1});
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  SetTextColor(_text, CalendarGrid::IsAfterDay(date_, now) ? kFutureTextColor : kDayTextColor);
  // A future day stays tappable, so that its tap can explain that the day is locked.
  if (platform::Button* button = _button.Get()) button->SetInteractable(true);
  RefreshTrophy();
  // This only adds, so the caller must zero the count before a layout pass, as BuildCalendar does;
  // a second SetDay for the same won day would count it twice.
  if (hasTrophy) ++CalendarState::Shared().monthTrophies;
  if (platform::Text* text = _text.Get()) text->gameObject().SetActive(!hasTrophy);
}

void CL_GridItem::RefreshTrophy() {
  hasTrophy = YV_TrophyManager::Instance()->HasAnyTrophy(DateKey(date_));
  if (platform::GameObject* won = _won.Get()) won->SetActive(hasTrophy);
}

void CL_GridItem::OnClick() {
  const DayTapResult result = CalendarState::Shared().TapDay(date_, hasTrophy);
  switch (result) {
    case DayTapResult::Locked:
      TQ_ToastManager::Instance()->ShowToast(std::string(CalendarState::kDateLockedText),
                                             TOAST_COLOR::BLACK);
      break;
    case DayTapResult::AlreadyWon:
      TQ_ToastManager::Instance()->ShowToast(std::string(CalendarState::kAlreadyWonText),
                                             TOAST_COLOR::QUEST);
      break;
    case DayTapResult::Selected:
      break;
  }
  // The whole grid is redrawn because the cell that was chosen before must lose its mark. A cell
  // outside a grid can refresh only itself.
  if (CL_GridMain* grid = gameObject().GetComponentInParent<CL_GridMain>()) {
    grid->RefreshSelection();
  } else {
    RefreshSelection();
  }
}

void CL_GridItem::RefreshSelection() {
  platform::GameObject* mark = _selected.Get();
  if (mark == nullptr) return;
  const CalendarState& state = CalendarState::Shared();
  // Only year, month and day are compared, so the time of day in either date does not matter.
  const bool chosen = day_type_ == CalendarDayType::CurrentMonth && state.canPlay &&
                      state.selectedDate && state.selectedDate->year == date_.year &&
                      state.selectedDate->month == date_.month &&
                      state.selectedDate->day == date_.day;
  mark->SetActive(chosen);
}

}  // namespace hub
