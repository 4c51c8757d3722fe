#pragma once

#include "platform/core/math.h"
#include "platform/core/rect_transform.h"

namespace platform {

// Screen and UI element coordinates, as the engine's helpers give them: on a screen-space
// canvas a UI element's world space is the screen, in pixels (origin lower-left); an element of
// a world canvas answers in screen pixels through that canvas's camera. Rotation and scale of
// every level are taken into account.
namespace RectTransformUtility {

// The point in the element's local space (origin at its pivot, canvas units); false when the
// element is collapsed (zero scale).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
// The screen point of a screen-space UI world point, and a screen point onto an element's plane
// (in the world for an element of a world canvas).
Vector2 WorldToScreenPoint(Vector3 worldPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector3& worldPoint);
Vector3 ScreenToWorldPoint(Vector2 screenPoint);

// Where the element's pivot is on screen, and moving it there (by its anchored position).
Vector2 PivotScreenPosition(const RectTransform& rect);
void SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint);
// The element's rectangle on screen (its upright bounds when turned).
Rect ScreenRect(const RectTransform& rect);

}  // namespace RectTransformUtility
}  // namespace platform
