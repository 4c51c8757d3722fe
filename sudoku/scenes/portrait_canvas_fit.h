#pragma once

#include "platform/core/component.h"

namespace hub {

// Keeps a portrait screen made for the canvas's reference resolution whole on any window: the
// canvas scales to the window's height when the window is wider than the reference's aspect
// (landscape desktops: the screen is letterboxed at the sides), and to its width otherwise.
// It sits on a root canvas with a CanvasScaler.
class PortraitCanvasFit : public platform::Component {
 public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace hub
