#pragma once

#include "app/frame/singleton.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "sudoku/settings/yv_settings_key.h"

namespace platform {
class Text;
}

namespace hub {

class YV_Switch;

// The settings panel.
class YV_SettingsMenu : public InstanceOF<YV_SettingsMenu> {
 public:
  platform::Handle<platform::GameObject> _bg;

  void Show();
  void Hide();
};

// One settings row: the setting's label and its switch. The row's button runs Click_Toggle and
// then the switch's ToggleSwitch, so the stored value and the switch flip together.
class YV_SettingButton : public platform::Component {
 public:
  platform::Handle<YV_Switch> _switch;
  platform::Handle<platform::Text> _text;
  platform::Handle<platform::GameObject> _line;
  bool hasLine = false;
  YV_SettingsKey _key = YV_SettingsKey::sounds;

  // The label, the line, and the switch animating to the stored value.
  void Start() override;
  // A row shown again puts its switch at the stored value at once, so a change made on another
  // settings screen in between never leaves the two apart.
  void OnEnable() override;
  // Stores the opposite of the stored value.
  void Click_Toggle();

 private:
  bool started_ = false;
};

}  // namespace hub
