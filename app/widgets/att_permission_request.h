#pragma once

#include "platform/core/component.h"

namespace hub {

// Asks for the tracking permission where a platform has one; the desktop has none, so its
// creation step does nothing.
class AttPermissionRequest : public platform::Component {
 public:
  void Awake() override {}
};

}  // namespace hub
