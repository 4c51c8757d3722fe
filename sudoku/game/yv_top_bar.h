#pragma once

#include "app/frame/singleton.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

// The score and combo above the board; the score keeper writes them.
class YV_TopBar : public InstanceOF<YV_TopBar> {
 public:
  platform::Handle<platform::Text> _text_Score;
  platform::Handle<platform::Text> _text_Combo;
};

}  // namespace hub
