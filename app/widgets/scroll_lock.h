#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace platform {
class ScrollRect;
}

namespace hub {

// Holds a scroll view at one position: whatever scrolls it springs back there in 0.2 s.
class ScrollLock : public platform::Component {
 public:
  static constexpr float kSpringSeconds = 0.2f;

  platform::Handle<platform::ScrollRect> scrollRect;  // its own when not set
  platform::Vector2 lockedPosition{0, 0};             // normalised
  float resetDelay = 2;                               // designer data, not read
  float resetDuration = 0.5f;                         // designer data, not read

  void Start() override;
  void OnDestroy() override;

  // The spring running now (none when the view rests).
  const platform::Tween& springTween() const { return spring_; }

 private:
  void OnScrolled(platform::Vector2 position);

  platform::Tween spring_;
  std::optional<platform::Vector2> written_;  // where the view read after the spring's last move
  std::uint64_t subscription_ = 0;
};

}  // namespace hub
