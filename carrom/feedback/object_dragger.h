#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace carrom {

// Lets a press on its object's collider drag the object about under the main camera, keeping
// the offset between the object and the pointer from the press. Placed by no scene yet.
class ObjectDragger : public platform::Component,
                      public platform::PointerDownHandler,
                      public platform::DragHandler {
 public:
  bool IsDragable = true;
  platform::Vector3 screenPoint;
  platform::Vector3 offset;

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;

 private:
  bool dragging_ = false;
};

}  // namespace carrom
