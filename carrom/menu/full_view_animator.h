#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace carrom {

enum class ANIMATE_FROM { NONE = 0, TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4 };

// The slide of the menu's full-screen views: in from a side of the screen to where the view
// stands, with the show sound; out to the right (no screen uses it).
class FullViewAnimator : public platform::Component {
 public:
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle sfx_ShowPopup;
  platform::AudioClipHandle sfx_HidePopup;

  void Start() override;

  // LEFT starts at x = -2 screen widths, TOP and BOTTOM at y = +/-2 screen heights, NONE and
  // RIGHT at x = +2 screen widths; 0.5 s in-out-back to where the view stood. Nothing for null.
  void animateViewTowardsScreen(platform::GameObject* view, ANIMATE_FROM from);
  void animateViewAwayFromScreen(platform::GameObject* view, platform::GameObject* parentCanvas);

 private:
  void Play(const platform::AudioClipHandle& clip);
};

}  // namespace carrom
