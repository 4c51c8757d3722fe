#pragma once

#include <optional>
#include <string_view>

#include "platform/core/clock.h"

namespace hub {

enum class DayTapResult {
  Locked,      // a day after today: toast kDateLockedText (black)
  AlreadyWon,  // a day with a trophy: toast kAlreadyWonText (quest style)
  Selected,    // a free day up to today: Play now starts it
};

// The daily calendar's choice, one state for every calendar screen (the hub's and the tab
// scene's agree). A tap only selects a day; the profile is written when Play starts the game,
// so a calendar closed without playing changes nothing.
class CalendarState {
 public:
  static constexpr std::string_view kDateLockedText = "Date Locked!";
  static constexpr std::string_view kAlreadyWonText = "Already Won";

  static CalendarState& Shared();

  int monthTrophies = 0;  // won days of the month on show
  bool canPlay = false;   // a playable day is selected
  std::optional<platform::DateTime> selectedDate;

  // A tap on a day of the month on show: clears the last choice, then locks a day after the
  // device's local date, refuses a won day, or selects the day.
  DayTapResult TapDay(const platform::DateTime& date, bool hasTrophy);

  // With a day selected: selects the Daily difficulty, sets its level counter to the day of the
  // month and the daily date in play, clears the choice and returns true (the caller then loads
  // the game scene). Without one it does nothing and returns false.
  bool Play();

  // Forgets the choice and the trophy count (a calendar screen that opens or closes).
  void Reset();
};

}  // namespace hub
