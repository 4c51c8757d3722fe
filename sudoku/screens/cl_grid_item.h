#pragma once

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "sudoku/stats/calendar_grid.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace hub {

// One day cell of the calendar month grid.
class CL_GridItem : public platform::Component {
 public:
  // Days of the months before and after are not shown.
  static constexpr platform::Color kOtherMonthTextColor{0, 0, 0, 0.35f};
  // A day after today: not playable yet.
  static constexpr platform::Color kFutureTextColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr platform::Color kDayTextColor{0, 0, 0, 1};

  platform::Handle<platform::Text> _text;
  platform::Handle<platform::Button> _button;
  platform::Handle<platform::Image> background;
  platform::Handle<platform::Image> _progress;  // kept for the look; nothing fills it
  platform::Handle<platform::GameObject> _won;  // the trophy
  // Marks the day the play button would start.
  platform::Handle<platform::GameObject> _selected;
  bool hasTrophy = false;

  int DayNumber() const { return day_number_; }
  CalendarDayType DayType() const { return day_type_; }
  const platform::DateTime& Date() const { return date_; }

  void SetDay(int day, int year, int month, CalendarDayType type);
  // Whether a trophy is recorded under the day's date; the trophy shows exactly then.
  void RefreshTrophy();
  void RefreshProgress() {}
  // The cell's tap: locks a future day, refuses a won one, or selects the day for Play.
  void OnClick();
  // Shows the selection mark when the calendar's chosen day is this cell's.
  void RefreshSelection();

 private:
  int day_number_ = 0;
  CalendarDayType day_type_ = CalendarDayType::CurrentMonth;
  platform::DateTime date_;
};

}  // namespace hub
