/*
 * Shows the settings panel and ties each row's switch to its stored value. Start draws the row,
 * OnEnable realigns it on later showings, and Click_Toggle changes only the store.
 */
#include "app/hub/yv_settings_menu.h"

#include "app/hub/yv_switch.h"
#include "platform/ui/text.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/settings/settings_label.h"

namespace hub {

void YV_SettingsMenu::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
}

void YV_SettingsMenu::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_SettingButton::Start() {
  started_ = true;
  if (platform::GameObject* line = _line.Get()) line->SetActive(hasLine);
  if (platform::Text* text = _text.Get()) text->SetText(SettingLabel(_key));
  if (YV_Switch* toggle = _switch.Get()) toggle->SetSwitch(SettingOn(_key), true);
}

void YV_SettingButton::OnEnable() {
  // An enable that comes before Start is ignored, leaving the first positioning to Start.
  if (!started_) return;
  YV_Switch* toggle = _switch.Get();
  if (toggle != nullptr && toggle->isOn != SettingOn(_key))
    toggle->SetSwitch(SettingOn(_key), false);
}

void YV_SettingButton::Click_Toggle() {
  SetSetting(_key, !SettingOn(_key));
}

}  // namespace hub
