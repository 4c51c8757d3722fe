#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace hub {

// Keeps a fixed-size portrait frame whole inside the area that a SafeArea panel leaves (the
// device's lower inset and the bottom banner kept clear): scaled down to fit, centred in it.
// The frame and the area are siblings under one canvas, so paths into the frame stay as they
// are.
class SafeFrameFit : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> area;

  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

// Under a full-screen canvas: the SafeArea panel, then the frame ("Frame", of the given size)
// fitted into what it leaves. Returns the frame.
platform::GameObject* MakeSafeFrame(platform::GameObject* canvas, platform::Vector2 size);

}  // namespace hub
