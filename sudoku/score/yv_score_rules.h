#pragma once

#include <string_view>

#include "platform/json/fields.h"

namespace hub {

// The points of the Sudoku score: an authored asset (assets/sudoku/score_rules.json). A field
// the asset leaves out keeps the value given here.
struct YV_ScoreRules {
  static constexpr std::string_view kAssetPath = "sudoku/score_rules.json";

  int basePlacementScore = 100;
  int rowCompleteBonus = 300;
  int columnCompleteBonus = 300;
  int boxCompleteBonus = 300;
  int comboBonusStep = 50;
  int maxComboMultiplier = 5;
  int mistakePenalty = 150;
  int hintPenalty = 200;
  float timePenaltyPerSecond = 1.0f;
  KV_FIELDS(basePlacementScore, rowCompleteBonus, columnCompleteBonus, boxCompleteBonus,
            comboBonusStep, maxComboMultiplier, mistakePenalty, hintPenalty, timePenaltyPerSecond)

  bool operator==(const YV_ScoreRules&) const = default;

  // The points of one accepted placement at this combo, before any group bonus.
  int PlacementPoints(int combo) const;

  // The asset; a missing or unreadable one is logged and the values above are used.
  static YV_ScoreRules LoadAsset(std::string_view path = kAssetPath);
};

}  // namespace hub
