#pragma once

#include "platform/core/component.h"

namespace carrom {

// The connectivity monitor of room matches. It comes with online play; until then a retry does
// nothing.
class DisconnectedChecker : public platform::Component {
 public:
  void retryConnection() {}
};

}  // namespace carrom
