#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace hub {

// The daily calendar: a month grid in which the player picks a day's daily puzzle, and the
// play button that starts it. The choice (selected day, whether Play can start, the month's
// won days) is one state for every calendar, so the hub's and the tab scene's agree.
class CL_Calender : public InstanceOF<CL_Calender> {
 public:
  platform::Handle<platform::GameObject> _bg;
  // The device's local date and time when the calendar was created.
  platform::DateTime today;
  // Close closes the tab scene when the calendar is one, and hides the panel otherwise.
  bool inTabScene = true;

  // Registers, reads today and starts with no day chosen.
  void Awake() override;

  int monthTrophies() const;
  bool canPlay() const;

  // "March 22nd" for today; the text is also logged.
  std::string FormattedToday() const;
  static std::string GetDaySuffix(int day);

  // With a playable day chosen: sets up its daily puzzle and loads the game.
  void Click_Play();
  void Click_Close();
  void Show();
  void Hide();
};

}  // namespace hub
