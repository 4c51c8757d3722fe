/*
 * Starts an endless linear spin each time the object is enabled.
 */
#include "app/widgets/rotate_object.h"

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace hub {

void RotateObject::OnEnable() {
  platform::Transform& own = transform();
  // Without this, enabling again would leave the earlier endless tween turning the same transform.
  platform::DOKill(own);
  own.SetLocalRotation(platform::Quaternion::Identity());
  // A full turn ends where it began, so the restart doesn't show.
  const float turn = isRight ? -360.0f : 360.0f;
  platform::DOLocalRotate(own, {0, 0, turn}, time, platform::RotateMode::FastBeyond360)
      .SetRelative()
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Restart);
}

}  // namespace hub
