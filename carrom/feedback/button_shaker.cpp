/*
 * Counts down by frame time and, each time the count drops below zero, restarts it and plays one
 * scale pulse.
 */
#include "carrom/feedback/button_shaker.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/transform_tweens.h"

namespace carrom {

void ButtonShaker::Update() {
  timeLeft -= platform::Time::deltaTime();
  if (timeLeft >= 0) return;
  // The period should exceed the pulse's 1.6 s, or two pulses would drive the scale together.
  timeLeft = defaultTimeLeft;
  platform::Transform& own = transform();
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(own, 0.9f, 1))
      .Append(platform::DOScale(own, 1, 0.6f))
      .SetLink(gameObject());
}

}  // namespace carrom
