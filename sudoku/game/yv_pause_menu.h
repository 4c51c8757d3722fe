#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

// The pause overlay. It stops only the session clock: delayed calls and tweens go on.
class YV_PauseMenu : public platform::Component {
 public:
  platform::Handle<platform::GameObject> _bg;
  platform::Handle<platform::Text> _textDifficulty;
  platform::Handle<platform::Text> _textMistakes;
  platform::Handle<platform::Text> _textTime;
  platform::Handle<platform::Text> _lblDifficulty;
  platform::Handle<platform::Text> _lblMistakes;
  platform::Handle<platform::Text> _lblTime;

  void Show();
  void Click_Resume();
  void Hide();
};

// The pause button.
class YV_PauseHandler : public platform::Component {
 public:
  platform::Handle<YV_PauseMenu> PauseMenu;

  void OnClick();
};

}  // namespace hub
