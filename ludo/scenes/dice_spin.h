#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
}

namespace ludo {

// A dice's rolling animation: while its object is active the dice tumbles and its face flips
// through the six faces.
class DiceSpin : public platform::Component {
 public:
  std::vector<platform::Sprite> faces;  // 1 to 6
  platform::Handle<platform::Image> face;
  float degreesPerSecond = 540;
  float secondsPerFace = 0.06f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  int shown_ = 0;
};

}  // namespace ludo
