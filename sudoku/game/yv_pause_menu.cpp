/*
 * Opens and closes the pause overlay. A click on the pause button leads to Show, which pauses the
 * stats session and then fills the overlay with the texts the bar holds at that moment.
 * Click_Resume restarts the session unless the game is over, and then calls Hide.
 */
#include "sudoku/game/yv_pause_menu.h"

#include "app/profile/tq_stats_data.h"
#include "platform/ui/text.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {
namespace {

void Copy(const platform::Handle<platform::Text>& from,
          const platform::Handle<platform::Text>& to) {
  platform::Text* source = from.Get();
  platform::Text* target = to.Get();
  if (source != nullptr && target != nullptr) target->SetText(source->text());
}

void SetShown(const platform::Handle<platform::Text>& text, bool shown) {
  if (platform::Text* found = text.Get()) found->gameObject().SetActive(shown);
}

}  // namespace

void YV_PauseMenu::Show() {
  StatsManager::Instance()->PauseSession();
  if (platform::GameObject* overlay = _bg.Get()) overlay->SetActive(true);
  // Without a bar the overlay still opens, with the texts it held before.
  if (YV_SubBar* bar = YV_SubBar::instance.Get()) {
    Copy(bar->_text_Difficulty, _textDifficulty);
    Copy(bar->_text_Mistakes, _textMistakes);
    Copy(bar->_text_Time, _textTime);
  }
  // Evaluated at each opening, whereas the bar does so only in Start.
  const bool mistakes = SettingOn(YV_SettingsKey::mistake_limit);
  const bool timer = SettingOn(YV_SettingsKey::timer);
  SetShown(_textMistakes, mistakes);
  SetShown(_lblMistakes, mistakes);
  SetShown(_textTime, timer);
  SetShown(_lblTime, timer);
}

void YV_PauseMenu::Click_Resume() {
  // A game that ended under the overlay keeps its clock stopped.
  if (!TQ_StatsData::_isGameOver) StatsManager::Instance()->ResumeSession();
  Hide();
}

// Touches only the overlay: a caller that skips Click_Resume leaves the session paused.
void YV_PauseMenu::Hide() {
  if (platform::GameObject* overlay = _bg.Get()) overlay->SetActive(false);
}

void YV_PauseHandler::OnClick() {
  if (YV_PauseMenu* menu = PauseMenu.Get()) menu->Show();
}

}  // namespace hub
