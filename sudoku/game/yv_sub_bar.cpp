/*
 * Sets up the bar from the settings in Start and connects its time label to the session clock
 * through a static hook, which OnDestroy takes away again.
 */
#include "sudoku/game/yv_sub_bar.h"

#include <string>

#include "platform/ui/text.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {
namespace {
void Show(const platform::Handle<platform::Text>& text, bool shown) {
  if (platform::Text* found = text.Get()) found->gameObject().SetActive(shown);
}
}  // namespace

void YV_SubBar::Start() {
  const bool mistakes = SettingOn(YV_SettingsKey::mistake_limit);
  const bool timer = SettingOn(YV_SettingsKey::timer);
  Show(_text_Mistakes, mistakes);
  Show(_lbl_Mistakes, mistakes);
  Show(_text_Time, timer);
  Show(_lbl_Time, timer);
  if (platform::GameObject* pause = _pauseBtn.Get()) pause->SetActive(timer);

  // The hook captures a copy of the handle, not this, and looks the label up at each call, so it
  // never reaches into a destroyed bar.
  platform::Handle<platform::Text> time = _text_Time;
  StatsManager::SetSessionTimeTextHook([time](const std::string& text) {
    if (platform::Text* label = time.Get()) label->SetText(text);
  });
  timeWriter_ = this;
}

void YV_SubBar::OnDestroy() {
  // When a new bar starts before the old one is destroyed, clearing the hook here would stop the
  // new bar's time.
  if (timeWriter_ != this) return;
  StatsManager::SetSessionTimeTextHook({});
  timeWriter_ = nullptr;
}

}  // namespace hub
