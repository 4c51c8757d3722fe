#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/input.h"
#include "platform/ui/event_handlers.h"

namespace platform {

// Turns the frame's pointer events into UI events. On a press the topmost thing under the
// pointer is found (raycasters: the UI's canvases, and others added later); from it up the
// hierarchy the first press handler takes the press, and the first drag handler may drag.
// Moving past the drag threshold starts the drag: from then on the press gives no click, and
// a press handler that is not also the dragger is let go at once (so a button inside a scroll
// view lets go when the view scrolls). The press handler gets its pointer-up wherever the
// pointer is let go, and a click when that is over it. Every handler call is guarded; a
// handler that destroys objects mid-dispatch leaves the rest of the dispatch safe.
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the current engine's UI (made on first use).
  static EventSystem& current();

  void AddRaycaster(Raycaster* raycaster);
  void RemoveRaycaster(Raycaster* raycaster);
  // Everything under the pointer, topmost first.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);

  GameObject* currentSelectedGameObject() const;
  void SetSelectedGameObject(GameObject* object);
  // Whether the pointer (by id; any pointer for -1) is over something that takes pointers.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // Pixels a press moves before it becomes a drag: 10 on a 1080-pixel-wide screen, in
  // proportion elsewhere (the shorter screen side), unless set.
  float pixelDragThreshold() const;
  void SetPixelDragThreshold(float pixels) { drag_threshold_override_ = pixels; }

  // Driven by the UI each frame.
  void ProcessPointer(const PointerEvent& event);
  void ProcessScroll(Vector2 position, Vector2 delta);
  void UpdateSelected();
  // Lets every press go (the app lost focus): pointer-up, end of drag, no click.
  void CancelPresses();

  const PointerEventData* pointerData(int pointerId) const;

  // Sends an event to every enabled component of an object that takes it; true when one did.
  template <typename Handler, typename Call>
  static bool Execute(GameObject* target, std::string_view what, Call&& call);
  // The first object from target up that has a component taking Handler.
  template <typename Handler>
  static GameObject* GetEventHandler(GameObject* target);
  // Execute on the first object from target up that takes it; returns that object.
  template <typename Handler, typename Call>
  static GameObject* ExecuteHierarchy(GameObject* target, std::string_view what, Call&& call);

 private:
  PointerEventData& Data(int pointerId);
  GameObject* RaycastTop(PointerEventData& data);
  void Press(PointerEventData& data);
  void Move(PointerEventData& data);
  void Release(PointerEventData& data);
  void UpdateHover(PointerEventData& data, GameObject* target);

  std::vector<Raycaster*> raycasters_;
  std::map<int, PointerEventData> pointers_;
  Handle<GameObject> selected_;
  float drag_threshold_override_ = 0;
  std::vector<RaycastResult> scratch_;
};

bool HandlerTakesEvents(Component* component);
void ReportHandlerError(Component* component, std::string_view what, std::exception_ptr error);

template <typename Handler, typename Call>
bool EventSystem::Execute(GameObject* target, std::string_view what, Call&& call) {
  if (target == nullptr || !target->IsAlive()) return false;
  bool handled = false;
  for (Component* component : target->Components()) {
    if (!HandlerTakesEvents(component)) continue;
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler == nullptr) continue;
    handled = true;
    try {
      call(*handler);
    } catch (...) {
      ReportHandlerError(component, what, std::current_exception());
    }
  }
  return handled;
}

template <typename Handler>
GameObject* EventSystem::GetEventHandler(GameObject* target) {
  for (GameObject* object = target; object != nullptr; object = object->parent()) {
    if (!object->IsAlive()) return nullptr;
    for (Component* component : object->Components()) {
      if (HandlerTakesEvents(component) && dynamic_cast<Handler*>(component) != nullptr) {
        return object;
      }
    }
  }
  return nullptr;
}

template <typename Handler, typename Call>
GameObject* EventSystem::ExecuteHierarchy(GameObject* target, std::string_view what, Call&& call) {
  GameObject* handler = GetEventHandler<Handler>(target);
  if (handler != nullptr) Execute<Handler>(handler, what, std::forward<Call>(call));
  return handler;
}

}  // namespace platform
