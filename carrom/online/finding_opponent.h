#pragma once

#include "platform/core/component.h"

namespace carrom {

// The opponent-search panel of a room match. It comes with online play; until then it is never
// shown.
class FindingOpponent : public platform::Component {
 public:
  void findOpponent() {}
  void cancelInvokesAndExit() {}
};

}  // namespace carrom
