/*
 * A press stores the object's screen depth and its offset from the pointer, and each drag event
 * applies both to the new pointer position.
 */
#include "carrom/feedback/object_dragger.h"

#include "platform/core/camera.h"
#include "platform/core/transform.h"

namespace carrom {

void ObjectDragger::OnPointerDown(platform::PointerEventData& eventData) {
  // Cleared first, so a refused press cannot continue with the offset of an earlier one.
  dragging_ = false;
  const platform::Camera* camera = platform::Camera::main();
  if (!IsDragable || camera == nullptr) return;
  screenPoint = camera->WorldToScreenPoint(transform().position());
  // The pointer has no depth, so the object's is used.
  const platform::Vector3 under =
      camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, screenPoint.z});
  offset = transform().position() - under;
  dragging_ = true;
}

void ObjectDragger::OnDrag(platform::PointerEventData& eventData) {
  const platform::Camera* camera = platform::Camera::main();
  if (!dragging_ || camera == nullptr) return;
  const platform::Vector3 under =
      camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, screenPoint.z});
  transform().SetPosition(under + offset);
}

}  // namespace carrom
