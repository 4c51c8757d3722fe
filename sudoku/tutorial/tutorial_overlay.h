#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform

namespace hub {

// The step tutorial's highlight: a pulsing box around the target and its message. One pulse
// runs at a time, and a Show during a Hide's fade keeps the overlay up. An overlay that nobody
// set up makes its own views, above the screens, when it first shows.
class TutorialOverlay : public Singleton<TutorialOverlay> {
 public:
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.2f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kBoxGrowth = 1.2f;

  platform::Handle<platform::CanvasGroup> root;
  platform::Handle<platform::RectTransform> highlightBox;
  platform::Handle<platform::Text> description;

  void Show(const platform::Handle<platform::RectTransform>& target, const std::string& text);
  void Hide();

 private:
  void EnsureViews();
  void KillTweens();

  platform::Tween fade_;
  platform::Tween pulse_;
};

}  // namespace hub
