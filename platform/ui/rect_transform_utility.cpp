/*
 * Converts between screen pixels and element space by applying an element's transform or its
 * inverse. An inverse is taken only after Invertible() has been checked; without one the queries
 * answer false and the setter leaves the element where it is. No state is kept here, so each call
 * works from the transforms as they are at that moment.
 */
#include "platform/ui/rect_transform_utility.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_tree.h"

namespace platform::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector2& localPoint) {
  const Affine2D to_screen = LocalToScreen(rect);
  if (!to_screen.Invertible()) {
    localPoint = {};
    return false;
  }
  localPoint = to_screen.Inverse().Apply(screenPoint);
  return true;
}

// Edges count as inside on all four sides, so two elements that touch both contain a point on
// their shared edge.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Rect local_rect;
  const Affine2D to_screen = LocalToScreen(rect, &local_rect);
  if (!to_screen.Invertible()) return false;
  const Vector2 local = to_screen.Inverse().Apply(screenPoint);
  return local.x >= local_rect.x && local.x <= local_rect.xMax() && local.y >= local_rect.y &&
         local.y <= local_rect.yMax();
}

Vector2 WorldToScreenPoint(Vector3 worldPoint) {
  return {worldPoint.x, worldPoint.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector3& worldPoint) {
  // Climbs to the topmost RectTransform of the unbroken chain; a parent with another kind of
  // transform ends it.
  const auto* root = &rect;
  for (const GameObject* object = rect.gameObject().parent(); object != nullptr;
       object = object->parent()) {
    const auto* level = dynamic_cast<const RectTransform*>(&object->transform());
    if (level == nullptr) break;
    root = level;
  }
  const std::optional<Affine2D> placement = root->Placement();
  // With no placement the screen point is the world point, and z is the element's own local z.
  if (!placement.has_value()) {
    worldPoint = {screenPoint.x, screenPoint.y, rect.localPosition().z};
    return true;
  }
  // On the plane of the world canvas that carries the element.
  if (!placement->Invertible()) {
    worldPoint = {};
    return false;
  }
  const Vector2 local = placement->Inverse().Apply(screenPoint);
  worldPoint = root->TransformPoint({local.x, local.y, 0});
  return true;
}

Vector3 ScreenToWorldPoint(Vector2 screenPoint) {
  return {screenPoint.x, screenPoint.y, 0};
}

Vector2 PivotScreenPosition(const RectTransform& rect) {
  return LocalToScreen(rect).Apply({});
}

void SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint) {
  // The anchored position moves the pivot in the parent's space.
  Affine2D parent_to_screen;
  if (GameObject* parent = rect.gameObject().parent()) {
    if (auto* parent_rect = dynamic_cast<RectTransform*>(&parent->transform())) {
      parent_to_screen = LocalToScreen(*parent_rect);
    }
  }
  // Both points are taken into the parent's space and only their difference is added, so anchors
  // need no handling: under a parent scale of 2, moving 200 pixels adds 100.
  if (!parent_to_screen.Invertible()) return;
  const Vector2 target = parent_to_screen.Inverse().Apply(screenPoint);
  const Vector2 now = parent_to_screen.Inverse().Apply(PivotScreenPosition(rect));
  rect.SetAnchoredPosition(rect.anchoredPosition() + (target - now));
}

Rect ScreenRect(const RectTransform& rect) {
  Rect local_rect;
  const Affine2D to_screen = LocalToScreen(rect, &local_rect);
  return to_screen.Bounds(local_rect);
}

}  // namespace platform::RectTransformUtility
