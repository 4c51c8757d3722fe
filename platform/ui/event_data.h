#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

class Raycaster;

// One thing under a screen point, as a raycaster found it.
struct RaycastResult {
  // Screen-space UI lies over the world; in the world, world canvases and colliders meet by
  // their distance along the camera's ray.
  static constexpr int kScreenPriority = 1 << 20;
  static constexpr int kWorldPriority = 0;

  Handle<GameObject> gameObject;
  Raycaster* module = nullptr;
  // Ordering: higher sortOrderPriority first; below the screen priority the nearer distance
  // next; then higher sortingOrder, then higher depth (drawn later), then nearer distance.
  int sortOrderPriority = 0;
  int sortingOrder = 0;
  int depth = 0;
  float distance = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
  Vector3 worldNormal;

  bool isValid() const { return gameObject.IsAlive(); }
};

// The state of one pointer (a touch, the mouse) handed to every UI event handler.
class PointerEventData {
 public:
  int pointerId = 0;
  int button = 0;  // 0: the primary button or a touch
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;

  // What the pointer is over, what took its press, and what it drags.
  Handle<GameObject> pointerEnter;
  Handle<GameObject> pointerPress;
  Handle<GameObject> rawPointerPress;
  Handle<GameObject> lastPress;
  Handle<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Handle<GameObject>> hovered;

  bool pressed = false;  // between its down and up
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  // A handler that consumed the event says so; the dispatcher reads it after the call.
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace platform
