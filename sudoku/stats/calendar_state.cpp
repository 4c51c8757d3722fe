/*
 * Holds one day choice for the whole process: TapDay sets it and Play consumes it, so a second
 * Play without a new accepted tap returns false. TapDay and Reset change just this object, while
 * Play also writes to TQ_StatsData.
 */
#include "sudoku/stats/calendar_state.h"

#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/calendar_grid.h"

namespace hub {

CalendarState& CalendarState::Shared() {
  static CalendarState state;
  return state;
}

DayTapResult CalendarState::TapDay(const platform::DateTime& date, bool hasTrophy) {
  // The old choice goes before the checks, so a refused tap also leaves Play with nothing to
  // start.
  canPlay = false;
  selectedDate.reset();
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  if (CalendarGrid::IsAfterDay(date, now)) return DayTapResult::Locked;
  if (hasTrophy) return DayTapResult::AlreadyWon;
  selectedDate = date;
  canPlay = true;
  return DayTapResult::Selected;
}

bool CalendarState::Play() {
  if (!canPlay || !selectedDate) return false;
  // Copied out because the reset below destroys the stored value, which the profile writes still
  // need.
  const platform::DateTime date = *selectedDate;
  canPlay = false;
  selectedDate.reset();
  // The counter is the selected difficulty's, so the difficulty goes first.
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Daily));
  TQ_StatsData::SetLevelOn(date.day);
  TQ_StatsData::_dailyDatePlaying = date;
  return true;
}

void CalendarState::Reset() {
  monthTrophies = 0;
  canPlay = false;
  selectedDate.reset();
}

}  // namespace hub
