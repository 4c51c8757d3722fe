#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/stats_ids.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

// One statistics row: a label, an icon and a value. With useDifficulty the row shows the
// statistic in the context of that difficulty.
class YV_StatsRow : public platform::Component {
 public:
  StatID statId = StatID::TotalPuzzlesPlayed;
  platform::Handle<platform::Image> icon;
  platform::Handle<platform::Text> label;
  platform::Handle<platform::Text> value;
  bool useDifficulty = false;
  Difficulty difficulty = Difficulty::Easy;

  // Label, icon and value from the statistics owner's definitions and records; an id without a
  // definition shows its name and "-".
  void Refresh();
};

}  // namespace hub
