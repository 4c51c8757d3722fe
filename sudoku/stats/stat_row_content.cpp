/*
 * Joins a statistic's authored label and icon with its formatted value to fill one row.
 */
#include "sudoku/stats/stat_row_content.h"

#include "platform/core/enum_name.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {

StatRowContent DescribeStatRow(const StatsManager& owner, StatID id,
                               std::optional<Difficulty> difficulty) {
  const StatDefinition* definition = owner.statDatabase.Get(id);
  // The value is not asked for on this path, so a statistic that has one still shows "-".
  if (definition == nullptr) return StatRowContent{platform::EnumName(id), "", "-"};
  StatRowContent content;
  content.label = definition->label;
  content.icon = definition->icon;
  // With Daily given the value is "-" whatever the id, because that overload looks for a
  // difficulty record first.
  content.value =
      difficulty ? owner.GetStatValue(id, StatContext{*difficulty}) : owner.GetStatValue(id);
  return content;
}

}  // namespace hub
