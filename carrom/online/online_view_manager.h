#pragma once

#include "platform/core/component.h"

namespace carrom {

// The online popup (free style or black and white, then a room list). It comes with online
// play; no button opens it until then.
class OnlineViewManager : public platform::Component {
 public:
  void freeStyleClickAction() {}
  void blackwhiteClickAction() {}
  void setView() {}
  void setGameMode() {}
};

}  // namespace carrom
