#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Text;
}

namespace hub {

class CL_GridItem;

// The calendar's Monday-first month grid, starting on the month of the device's local date
// and paging without bound either way.
class CL_GridMain : public platform::Component {
 public:
  static constexpr platform::Color kTodayColor{0.5f, 0.4f, 1, 1};

  platform::Handle<platform::Text> monthText;
  platform::Handle<platform::Text> _textTrophy;
  std::vector<platform::Handle<CL_GridItem>> GridItems;  // reading order, seven to a row
  int currentYear = 1970;
  int currentMonth = 1;  // 1-12

  void Start() override;
  void NextMonth();
  void PrevMonth();
  // Lays the month on show out over the cells and counts its won days.
  void BuildCalendar();
  // Colours today's cell while the month on show is today's; every other cell is white.
  void HighlightToday();
  // Marks the day chosen for Play, in every cell.
  void RefreshSelection();
};

}  // namespace hub
