/*
 * Routes clicks of button 0 through Press, which ignores them while inactive or non-interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform
