#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

// A tap target: onClick runs when a press is let go over the button, unless the press became a
// drag (of a scroll view under it, say) or the button is not interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Runs onClick as a tap would (only while active and interactable).
  void Press();
};

}  // namespace platform
