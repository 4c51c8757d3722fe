#include "sudoku/score/yv_score_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/game/yv_top_bar.h"
#include "sudoku/score/yv_cell_flash.h"

namespace hub {
namespace {

// The cell a group's bonus popup rises from: the middle one (the fifth of nine).
platform::RectTransform* MiddleCell(const std::vector<platform::RectTransform*>& cells) {
  return cells.empty() ? nullptr : cells[cells.size() / 2];
}

// Space kept between a popup's text and the edge of the safe area, in the popup's units.
constexpr float kEdgeMargin = 12;

// The popup's place moved inward just as far as keeps its whole text, all along its rise,
// inside the screen's safe area. local is the place in the parent's space (origin at its pivot).
platform::Vector2 KeptInsideSafeArea(const platform::RectTransform& parent, platform::Vector2 local,
                                     platform::Vector2 textSize, float rise) {
  const platform::Rect safe = platform::Screen::safeArea();
  platform::Vector2 low;
  platform::Vector2 high;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          parent, {safe.xMin(), safe.yMin()}, low) ||
      !platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          parent, {safe.xMax(), safe.yMax()}, high)) {
    return local;
  }
  const auto keep = [](float at, float lowest, float highest) {
    // Text wider than the area stays centred on it.
    return lowest > highest ? (lowest + highest) / 2 : std::clamp(at, lowest, highest);
  };
  const float half_width = textSize.x / 2 + kEdgeMargin;
  const float half_height = textSize.y / 2 + kEdgeMargin;
  return {keep(local.x, low.x + half_width, high.x - half_width),
          keep(local.y, low.y + half_height, high.y - half_height - rise)};
}

}  // namespace

void YV_ScoreManager::Awake() {
  InstanceOF<YV_ScoreManager>::Awake();
  rules = YV_ScoreRules::LoadAsset();
}

void YV_ScoreManager::AddClamped(long long amount) {
  // The sum is made in long long so it cannot wrap before being clamped to 0..INT_MAX. A score of
  // 100 with a penalty of 150 ends at 0, not -50.
  currentScore = static_cast<int>(std::clamp<long long>(currentScore + amount, 0, INT_MAX));
}

void YV_ScoreManager::RegisterCorrectPlacement(platform::RectTransform* anchor,
                                               const Group& completedRow, const Group& completedCol,
                                               const Group& completedBox) {
  // Raised before the points are worked out, so the first placement already counts as combo 1:
  // with the standard rules, 100 + 50 = 150.
  ++comboCount;
  highestCombo = std::max(highestCombo, comboCount);
  long long points = rules.PlacementPoints(comboCount);
  SpawnPopup(anchor, fmt::format("+{}", points), placementColor, 0);
  // Bonuses add up when one digit completes several groups. At combo 3 with the standard rules, a
  // placement that completes a row and a box earns 250 + 300 + 300 = 850, added in one step below.
  if (completedRow) {
    ShowGroupBonus(*completedRow, fmt::format("+{}  row!", rules.rowCompleteBonus), rowColor,
                   kRowPopupDelay, rowHighlight);
    points += rules.rowCompleteBonus;
  }
  if (completedCol) {
    ShowGroupBonus(*completedCol, fmt::format("+{}  col!", rules.columnCompleteBonus), colColor,
                   kColumnPopupDelay, colHighlight);
    points += rules.columnCompleteBonus;
  }
  if (completedBox) {
    ShowGroupBonus(*completedBox, fmt::format("+{}  box!", rules.boxCompleteBonus), boxColor,
                   kBoxPopupDelay, boxHighlight);
    points += rules.boxCompleteBonus;
  }
  AddClamped(points);
  SetScoreUI();
}

void YV_ScoreManager::RegisterMistake(platform::RectTransform* anchor) {
  // Only the running combo is lost; highestCombo keeps the best one reached.
  comboCount = 0;
  if (anchor != nullptr) {
    // The popup shows the full penalty, even when the score is too low to lose that much.
    SpawnPopup(anchor, fmt::format("-{}", rules.mistakePenalty), penaltyColor, 0);
  }
  AddClamped(-static_cast<long long>(rules.mistakePenalty));
  SetScoreUI();
}

void YV_ScoreManager::RegisterHint(platform::RectTransform* anchor) {
  comboCount = 0;
  if (anchor != nullptr) {
    SpawnPopup(anchor, fmt::format("-{}  hint", rules.hintPenalty), penaltyColor, 0);
  }
  AddClamped(-static_cast<long long>(rules.hintPenalty));
  SetScoreUI();
}

void YV_ScoreManager::ShowGroupBonus(const std::vector<platform::RectTransform*>& cells,
                                     const std::string& text, platform::Color popupColour,
                                     float delay, platform::Color highlight) {
  // The popup may be suppressed by the setting, but the flash below runs either way.
  SpawnPopup(MiddleCell(cells), text, popupColour, delay);
  FlashGroup(cells, highlight);
}

void YV_ScoreManager::SpawnPopup(platform::RectTransform* anchor, const std::string& text,
                                 platform::Color colour, float delay) {
  if (!SettingOn(YV_SettingsKey::animated_scoring)) return;
  platform::RectTransform* parent = popupParent.Get();
  if (anchor == nullptr || !popupTemplate || parent == nullptr) return;
  const platform::Vector2 screen = platform::RectTransformUtility::PivotScreenPosition(*anchor);
  platform::Vector2 local;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, local)) {
    return;  // a collapsed parent has nowhere to show it
  }
  ScorePopupUI* popup = popupTemplate.build(&parent->gameObject());
  if (popup == nullptr) return;
  if (platform::RectTransform* rect = popup->_rect.Get()) {
    // At a cell by the screen's edge the popup moves inward, so no digit of it is cut off.
    platform::Vector2 textSize = rect->rect().size();
    if (platform::Text* label = popup->label.Get()) {
      label->SetText(text);
      textSize = {label->preferredWidth(), label->preferredHeight()};
    }
    // Anchored at the parent's pivot, the popup's anchored position is the local point.
    rect->SetAnchorMin(parent->pivot());
    rect->SetAnchorMax(parent->pivot());
    rect->SetAnchoredPosition(KeptInsideSafeArea(*parent, local, textSize, riseDistance));
  }
  popup->Play(text, colour, riseDuration, riseDistance, scaleCurve, fadeCurve, delay);
}

void YV_ScoreManager::FlashGroup(const std::vector<platform::RectTransform*>& cells,
                                 platform::Color colour) {
  for (platform::RectTransform* cell : cells) {
    if (cell == nullptr) continue;
    // The flash component is reused after the first time, and a new flash stops the one running on
    // that cell. A cell shared by a completed row and box therefore ends up with the box
    // highlight, which is started later.
    cell->gameObject().GetOrAddComponent<YV_CellFlash>().Flash(colour, highlightDuration);
  }
}

void YV_ScoreManager::SetScoreUI() {
  YV_TopBar* bar = YV_TopBar::instance.Get();
  if (bar == nullptr) return;
  if (platform::Text* score = bar->_text_Score.Get()) score->SetText(std::to_string(currentScore));
  if (platform::Text* combo = bar->_text_Combo.Get()) {
    // Below a combo of 2 the label is emptied, which also clears the old text after a mistake.
    combo->SetText(comboCount >= 2 ? fmt::format("Combo x{}", comboCount) : std::string());
  }
}

void YV_ScoreManager::SetScore(int value, int combo) {
  currentScore = value;
  comboCount = combo;
  SetScoreUI();
}

void YV_ScoreManager::AddScore(int amount) {
  AddClamped(amount);
  SetScoreUI();
}

void YV_ScoreManager::ResetScore() {
  comboCount = 0;
  highestCombo = 0;
  currentScore = 0;
}

void YV_ScoreManager::RegisterTimeTick(float deltaTime) {
  // Rounded as RoundToInt does, but in a double held to an int's range: the rules asset may ask
  // for a penalty no int can hold.
  const double penalty =
      std::clamp(std::nearbyint(static_cast<double>(rules.timePenaltyPerSecond) * deltaTime),
                 static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  AddClamped(-static_cast<long long>(penalty));
  SetScoreUI();
}

void YV_ScoreManager::FinalizeScore(Difficulty difficulty) {
  const std::string key = fmt::format("BEST_{}", platform::EnumName(difficulty));
  // A missing entry reads as 0, so a score of 0 is not stored, and equalling the best writes
  // nothing.
  if (currentScore <= platform::PlayerPrefs::GetInt(key, 0)) return;
  platform::PlayerPrefs::SetInt(key, currentScore);
  platform::PlayerPrefs::Save();
}

}  // namespace hub
