#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class RectTransform;
}

namespace hub {

// Keeps a full-screen panel clear of the device's lower inset and of the bottom banner. Only
// the lower edge of the safe area is used.
class SafeArea : public platform::Component {
 public:
  platform::RectTransform* targetRectTransform = nullptr;
  float extrabottmPadding = 0;
  float adBannerHeight = 180;
  float iosTopPadding = 50;
  platform::Rect lastSafeArea;
  bool lastBannerLoaded = false;
  bool lastAdRemoved = false;
  bool simulateIphone = false;

  void Awake() override;
  void Update() override;
  void Fit();

 private:
  bool OnIos() const;
};

}  // namespace hub
