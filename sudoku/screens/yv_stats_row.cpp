/*
 * Fills one statistics row from a single description worked out by DescribeStatRow, skipping a
 * widget whose handle gives nothing.
 */
#include "sudoku/screens/yv_stats_row.h"

#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_art.h"
#include "sudoku/stats/stat_row_content.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {

void YV_StatsRow::Refresh() {
  // Without useDifficulty the description gets nullopt, so the difficulty field, Easy by default,
  // does not affect the row.
  const StatRowContent content =
      DescribeStatRow(*StatsManager::Instance(), statId,
                      useDifficulty ? std::optional<Difficulty>(difficulty) : std::nullopt);
  if (platform::Text* text = label.Get()) text->SetText(content.label);
  if (platform::Text* text = value.Get()) text->SetText(content.value);
  if (platform::Image* image = icon.Get()) ShowIconByName(*image, content.icon);
}

}  // namespace hub
