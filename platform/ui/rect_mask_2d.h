#pragma once

#include "platform/ui/ui_behaviour.h"

namespace platform {

// Clips the drawing and the hit testing of everything under it to its rectangle (the upright
// bounds of it, should it be turned).
class RectMask2D final : public UiBehaviour {
 public:
  void CollectUiParts(UiParts& parts) override { parts.mask = this; }
};

}  // namespace platform
