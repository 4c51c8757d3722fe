#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace hub {

// How much of the board is discovered: locked cells (givens included) over all cells.
class YV_GridProgress : public platform::Component {
 public:
  platform::Handle<platform::Slider> _slider;
  platform::Handle<platform::Text> _text;

  void SetProgress();
  float GetDiscoveredPercent() const;
};

}  // namespace hub
