/*
 * Refits the main camera's orthographic size at each late step, using the target box's half sizes
 * and ignoring its centre.
 */
#include "carrom/feedback/camera_bound.h"

#include "platform/core/camera.h"
#include "platform/core/camera_fit.h"
#include "platform/core/engine.h"

namespace carrom {

void CameraBound::LateUpdate() {
  platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) return;
  // Read afresh each time, so a rotated or resized screen takes effect at the next step.
  const platform::Screen& screen = platform::Engine::Current().screen();
  const float size = platform::OrthographicSizeToFit(
      targetBounds.extents.x, targetBounds.extents.y, static_cast<float>(screen.widthPixels),
      static_cast<float>(screen.heightPixels), camera->orthographicSize());
  if (size != camera->orthographicSize()) camera->SetOrthographicSize(size);
}

}  // namespace carrom
