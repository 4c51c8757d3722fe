#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/core/handle.h"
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

// A component's method as a tap handler; it does nothing once the component is gone.
template <typename T>
std::function<void()> WeakCall(T* component, void (T::*method)()) {
  Handle<T> handle(component);
  return [handle, method] {
    if (T* live = handle.Get()) (live->*method)();
  };
}

// A tap on the button runs the component's handler while the component lives.
template <typename T>
void BindClick(Button* button, T* target, void (T::*handler)()) {
  if (button != nullptr) button->onClick.Subscribe(WeakCall(target, handler));
}

}  // namespace platform
