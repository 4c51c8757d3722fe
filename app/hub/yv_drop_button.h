#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace hub {

// An expand/collapse button: its arrow turns over and the part below opens while it is
// dropped. It wires its own button when it starts.
class YV_DropButton : public platform::Component {
 public:
  platform::Handle<platform::Image> _dropImage;
  platform::Handle<platform::GameObject> _bottomHolder;  // optional
  platform::Handle<platform::Button> _button;
  bool isDropped = false;

  void Start() override;
  void Click_Action();
  void SetUI();
};

}  // namespace hub
