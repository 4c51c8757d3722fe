#include "sudoku/score/yv_score_manager.h"

#include <algorithm>
#include <string>

#include "platform/ui/text.h"
#include "sudoku/game/yv_top_bar.h"

namespace hub {

void YV_ScoreManager::RegisterCorrectPlacement(platform::RectTransform* /*anchor*/,
                                               const Group& /*completedRow*/,
                                               const Group& /*completedCol*/,
                                               const Group& /*completedBox*/) {}

void YV_ScoreManager::RegisterMistake(platform::RectTransform* /*anchor*/) {}

void YV_ScoreManager::RegisterHint(platform::RectTransform* /*anchor*/) {}

void YV_ScoreManager::SetScoreUI() {
  YV_TopBar* bar = YV_TopBar::instance.Get();
  if (bar == nullptr) return;
  if (platform::Text* score = bar->_text_Score.Get()) score->SetText(std::to_string(currentScore));
  if (platform::Text* combo = bar->_text_Combo.Get()) {
    combo->SetText(comboCount >= 2 ? "Combo x" + std::to_string(comboCount) : std::string());
  }
}

void YV_ScoreManager::SetScore(int value, int combo) {
  currentScore = value;
  comboCount = combo;
  SetScoreUI();
}

void YV_ScoreManager::AddScore(int amount) {
  currentScore = std::max(0, currentScore + amount);
  SetScoreUI();
}

void YV_ScoreManager::ResetScore() {
  comboCount = 0;
  highestCombo = 0;
  currentScore = 0;
}

}  // namespace hub
