#pragma once

#include <optional>
#include <string>

#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/stats_ids.h"

namespace hub {

class StatsManager;

// What one statistics row shows.
struct StatRowContent {
  std::string label;
  std::string icon;  // the name of a platform::IconKind; empty: the icon is hidden
  std::string value;
};

// With a definition in the owner's statDatabase: its label and icon and the statistic's value,
// in the context of `difficulty` when one is given. Without one: the id's name and "-".
StatRowContent DescribeStatRow(const StatsManager& owner, StatID id,
                               std::optional<Difficulty> difficulty = std::nullopt);

}  // namespace hub
