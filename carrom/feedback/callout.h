#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Text;
}

namespace carrom {

// A labelled marker placed in the scenes; its one operation does nothing and nothing calls it.
class Callout : public platform::Component {
 public:
  platform::Handle<platform::Text> textValue;
  platform::Color color;
  int index = 0;

  void updateCallout() {}
};

}  // namespace carrom
