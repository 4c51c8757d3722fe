/*
 * Runs the month grid: it holds the month on show, pages it, and spreads its days over the cells
 * built for it. Each change of month ends in BuildCalendar, which redoes the cells, today's
 * colour, the trophy count and the selection mark. The chosen day lives in CalendarState and is
 * not touched by paging, so its mark returns with its month.
 */
#include "sudoku/screens/cl_grid_main.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/cl_grid_item.h"
#include "sudoku/stats/calendar_grid.h"
#include "sudoku/stats/calendar_state.h"

namespace hub {

void CL_GridMain::Start() {
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  currentYear = now.year;
  currentMonth = now.month;
  BuildCalendar();
}

void CL_GridMain::NextMonth() {
  // CalendarGrid does the month step, and the year is read back as well because a step can cross
  // into another year.
  CalendarGrid grid(currentYear, currentMonth);
  grid.NextMonth();
  currentYear = grid.currentYear();
  currentMonth = grid.currentMonth();
  BuildCalendar();
}

void CL_GridMain::PrevMonth() {
  CalendarGrid grid(currentYear, currentMonth);
  grid.PrevMonth();
  currentYear = grid.currentYear();
  currentMonth = grid.currentMonth();
  BuildCalendar();
}

void CL_GridMain::BuildCalendar() {
  CalendarState& state = CalendarState::Shared();
  // Each won day's SetDay adds one to this count, so it must be zero before the loop and is put on
  // show only after it.
  state.monthTrophies = 0;
  const CalendarGrid grid(currentYear, currentMonth);
  // The layout only: the cells themselves ask the trophy book.
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  const CalendarMonth view = grid.Build(now, {});
  currentYear = view.year;
  currentMonth = view.month;
  if (platform::Text* text = monthText.Get()) text->SetText(view.monthText);

  // A 31-day month that starts on a Sunday needs the most: 6 leading cells + 31 days = 37. Too few
  // cells is only logged, and the days that fit are still laid out.
  const std::size_t needed =
      static_cast<std::size_t>(CalendarGrid::LeadingCells(view.year, view.month) +
                               platform::DaysInMonth(view.year, view.month));
  if (GridItems.size() < needed) {
    platform::Log::Errorf("The calendar has {} day cells; {} needs {}: its last days are not shown",
                          GridItems.size(), view.monthText, needed);
  }
  for (std::size_t index = 0; index < GridItems.size(); ++index) {
    CL_GridItem* item = GridItems[index].Get();
    if (item == nullptr) continue;
    if (index < view.cells.size()) {
      const CalendarCell& cell = view.cells[index];
      item->SetDay(cell.dayNumber, cell.date.year, cell.date.month, cell.dayType);
    } else {
      // More cells than six weeks: the next month's days go on.
      const CalendarCell& last = view.cells.back();
      // If the last laid-out cell is day 5, the first extra cell becomes 5 + 0 + 1 = 6.
      item->SetDay(last.dayNumber + static_cast<int>(index - view.cells.size()) + 1, last.date.year,
                   last.date.month, CalendarDayType::NextMonth);
    }
  }
  // This must follow the loop, as it reads the day number and type that SetDay has just stored.
  HighlightToday();
  if (platform::Text* text = _textTrophy.Get()) text->SetText(std::to_string(state.monthTrophies));
  RefreshSelection();
}

void CL_GridMain::HighlightToday() {
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  const bool monthOfToday = now.year == currentYear && now.month == currentMonth;
  for (const platform::Handle<CL_GridItem>& handle : GridItems) {
    CL_GridItem* item = handle.Get();
    if (item == nullptr) continue;
    platform::Image* background = item->background.Get();
    if (background == nullptr) continue;
    const bool isToday = monthOfToday && item->DayType() == CalendarDayType::CurrentMonth &&
                         item->DayNumber() == now.day;
    // Every cell is written, not just today's, to clear the colour left from the month shown
    // before.
    background->SetColor(isToday ? kTodayColor : platform::Color::White());
  }
}

void CL_GridMain::RefreshSelection() {
  for (const platform::Handle<CL_GridItem>& handle : GridItems) {
    if (CL_GridItem* item = handle.Get()) item->RefreshSelection();
  }
}

}  // namespace hub
