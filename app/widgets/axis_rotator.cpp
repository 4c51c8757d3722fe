/*
 * Steps are scaled by frame time, so the turning speed does not depend on the frame rate: at speed
 * 90 a 0.02 s frame turns 1.8 degrees.
 */
#include "app/widgets/axis_rotator.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace hub {

void AxisRotator::Update() {
  const float step = speed * platform::Time::deltaTime();
  platform::Transform& own = transform();
  if (ForwardX) own.Rotate({step, 0, 0});
  if (ForwardY) own.Rotate({0, step, 0});
  if (ForwardZ) own.Rotate({0, 0, step});
  if (ReverseX) own.Rotate({-step, 0, 0});
  if (ReverseY) own.Rotate({0, -step, 0});
  if (ReverseZ) own.Rotate({0, 0, -step});
}

}  // namespace hub
