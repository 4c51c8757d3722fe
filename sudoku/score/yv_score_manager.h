#pragma once

#include <optional>
#include <vector>

#include "app/frame/singleton.h"
#include "sudoku/score/yv_score_rules.h"

namespace platform {
class RectTransform;
}

namespace hub {

// The score and combo of the game in play, shown in the top bar.
//
// Stand-in: it holds the score and writes it into the top bar, but applies no scoring rule
// yet: placements, mistakes and hints leave the score and the combo as they are, and no popup
// or flash is shown.
class YV_ScoreManager : public InstanceOF<YV_ScoreManager> {
 public:
  // The cells' background rectangles of one completed group; none when it was not completed.
  using Group = std::optional<std::vector<platform::RectTransform*>>;

  YV_ScoreRules rules;
  int currentScore = 0;
  int comboCount = 0;
  int highestCombo = 0;

  // A digit was accepted; anchor is the placed cell's background.
  void RegisterCorrectPlacement(platform::RectTransform* anchor, const Group& completedRow,
                                const Group& completedCol, const Group& completedBox);
  void RegisterMistake(platform::RectTransform* anchor);
  void RegisterHint(platform::RectTransform* anchor);

  // Writes the score and the combo into the top bar.
  void SetScoreUI();
  void SetScore(int value, int combo);
  void AddScore(int amount);
  void ResetScore();
};

}  // namespace hub
