#pragma once

#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace platform {

class Camera;

// Puts the colliders under the pointer in the UI's event system, through the camera on its
// object: every collider the camera's ray meets between its near and far planes, nearest first,
// triggers included, on the layers of eventMask (all, NoCast included, unless set). Screen-space
// UI stays over them; world canvases and colliders meet by distance. The event system then
// finds the handler from the hit object up, as for UI, and the press keeps its drags and its
// pointer-up wherever the pointer goes.
class PhysicsRaycaster final : public Component, public Raycaster {
 public:
  int eventMask() const { return event_mask_; }
  void SetEventMask(int mask) { event_mask_ = mask; }

  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int event_mask_ = ~0;
};

}  // namespace platform
