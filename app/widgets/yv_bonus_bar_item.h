#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

// A row of a bonus bar: a label and an icon.
class YV_BonusBarItem : public platform::Component {
 public:
  platform::Handle<platform::Text> _text;
  platform::Handle<platform::Image> _icon;

  void SetUI(const std::string& text, const platform::Sprite& sprite);
};

}  // namespace hub
