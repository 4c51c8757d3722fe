#pragma once

namespace hub {

// The points of the Sudoku score (an authored asset; these are its values).
struct YV_ScoreRules {
  int basePlacementScore = 100;
  int rowCompleteBonus = 300;
  int columnCompleteBonus = 300;
  int boxCompleteBonus = 300;
  int comboBonusStep = 50;
  int maxComboMultiplier = 5;
  int mistakePenalty = 150;
  int hintPenalty = 200;
  float timePenaltyPerSecond = 1.0f;
};

}  // namespace hub
