#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/animation_curve.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/score/score_popup_ui.h"
#include "sudoku/score/yv_score_rules.h"

namespace hub {

// The score and combo of the game in play. Each accepted placement, mistake and hint goes
// through the rules asset; the score and combo are written into the top bar, and the feedback
// is shown: floating score popups (only with "animated_scoring" on) and colour flashes over
// the rows, columns and boxes a placement completed. No best score is kept during play.
//
// The UI is screen-space: a layout rectangle's world position is its place on screen, so no
// camera takes part in placing a popup.
class YV_ScoreManager : public InstanceOF<YV_ScoreManager> {
 public:
  // The cells' background rectangles of one completed group; none when it was not completed.
  using Group = std::optional<std::vector<platform::RectTransform*>>;

  static constexpr float kRowPopupDelay = 0.15f;
  static constexpr float kColumnPopupDelay = 0.28f;
  static constexpr float kBoxPopupDelay = 0.41f;

  YV_ScoreRules rules;
  ScorePopupTemplate popupTemplate = ScorePopupTemplate::Standard();
  platform::Handle<platform::RectTransform> popupParent;

  float riseDuration = 1.4f;
  float riseDistance = 80;
  platform::AnimationCurve scaleCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  platform::AnimationCurve fadeCurve = platform::AnimationCurve::EaseInOut(0, 1, 1, 0);

  platform::Color placementColor{0.27f, 0.5f, 0.1f, 1};
  platform::Color rowColor{0.27f, 0.5f, 0.1f, 1};
  platform::Color colColor{0.45f, 0.09f, 0.65f, 1};
  platform::Color boxColor{0.52f, 0.31f, 0.04f, 1};
  platform::Color penaltyColor{0.75f, 0.15f, 0.15f, 1};

  platform::Color rowHighlight{0.6f, 0.85f, 0.4f, 0.45f};
  platform::Color colHighlight{0.75f, 0.4f, 0.95f, 0.45f};
  platform::Color boxHighlight{0.98f, 0.78f, 0.25f, 0.45f};
  float highlightDuration = 0.9f;

  int currentScore = 0;  // never below 0
  int comboCount = 0;
  int highestCombo = 0;

  // Registers the keeper and reads the rules asset.
  void Awake() override;

  // A digit was accepted; anchor is the placed cell's background.
  void RegisterCorrectPlacement(platform::RectTransform* anchor, const Group& completedRow,
                                const Group& completedCol, const Group& completedBox);
  // A rejected digit, or a hint: the penalty, and the combo starts again.
  void RegisterMistake(platform::RectTransform* anchor);
  void RegisterHint(platform::RectTransform* anchor);

  // Writes the score and the combo ("Combo x{0}" from a combo of 2) into the top bar.
  void SetScoreUI();
  void SetScore(int value, int combo);
  void AddScore(int amount);
  // Back to nothing; the top bar is left as it is.
  void ResetScore();
  // The time penalty of deltaTime seconds (rounded, halves to even).
  void RegisterTimeTick(float deltaTime);
  // Keeps the score as the difficulty's best ("BEST_{0}") when it beats it.
  void FinalizeScore(Difficulty difficulty);

 private:
  // A popup at the anchor, unless animated scoring is off or there is nowhere to show it.
  void SpawnPopup(platform::RectTransform* anchor, const std::string& text, platform::Color colour,
                  float delay);
  void FlashGroup(const std::vector<platform::RectTransform*>& cells, platform::Color colour);
  // A completed group's bonus popup at its middle cell, and its flash.
  void ShowGroupBonus(const std::vector<platform::RectTransform*>& cells, const std::string& text,
                      platform::Color popupColour, float delay, platform::Color highlight);
  void AddClamped(long long amount);
};

}  // namespace hub
