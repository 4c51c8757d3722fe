/*
 * Works out placement points from the combo and reads the rules from their JSON asset; either load
 * failure ends in a default-built rule set, so the score manager takes the result without checking
 * it.
 */
#include "sudoku/score/yv_score_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/record.h"

namespace hub {

// The combo stops counting at maxComboMultiplier. With the standard values combo 1 gives 100 + 50
// * 1 = 150, while combo 7 counts as 5 and gives 350.
int YV_ScoreRules::PlacementPoints(int combo) const {
  // The asset may hold any whole numbers: the sum is made wide and held to an int's range.
  const std::int64_t points = std::int64_t{basePlacementScore} +
                              std::int64_t{comboBonusStep} * std::min(combo, maxComboMultiplier);
  return static_cast<int>(std::clamp<std::int64_t>(points, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

YV_ScoreRules YV_ScoreRules::LoadAsset(std::string_view path) {
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Errorf("Score rules asset {} is missing; the standard points are used", path);
    return {};
  }
  std::optional<YV_ScoreRules> rules = platform::json::FromJson<YV_ScoreRules>(*text);
  if (!rules) {
    platform::Log::Errorf("Score rules asset {} cannot be read; the standard points are used",
                          path);
    return {};
  }
  return *rules;
}

}  // namespace hub
