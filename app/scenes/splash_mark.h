#pragma once

#include <vector>

#include "platform/core/component.h"

namespace platform {
class Image;
}

namespace hub {

// The splash's loading mark: three dots that swell in turn.
class SplashMark : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  std::vector<platform::Image*> dots_;
};

}  // namespace hub
