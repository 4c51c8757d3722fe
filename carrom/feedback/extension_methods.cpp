/*
 * Changes single axes of positions, angles, scales and rect values by reading the whole vector,
 * replacing one component and writing the whole vector back. The public setters turn an axis into
 * a number and pass it to one helper per property, or for rect values straight to With. The adders
 * skip With and combine the current value with a full offset. No state is kept here, so every call
 * starts from what the object reports at that moment.
 */
#include "carrom/feedback/extension_methods.h"

#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace carrom::ExtensionMethods {
namespace {

using platform::Vector2;
using platform::Vector3;

// The vector with component `axis` (0 x, 1 y, 2 z) replaced.
Vector3 With(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  // v is a copy, so nothing changes on the object until the caller writes the result back.
  return v;
}

// Here axis 0 is x and any other number is y, so callers must keep to 0 and 1.
Vector2 With(Vector2 v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
  return v;
}

void SetPosition(platform::Transform& t, int axis, float value) {
  t.SetPosition(With(t.position(), axis, value));
}

// Reads and writes the body's own position, not that of a Transform beside it.
void SetPosition(platform::Rigidbody& body, int axis, float value) {
  body.SetPosition(With(body.position(), axis, value));
}

void SetLocalPosition(platform::Transform& t, int axis, float value) {
  t.SetLocalPosition(With(t.localPosition(), axis, value));
}

// Writes all three angles, so the two others are set again to the values just read. With (10, 20,
// 30), axis 1 and value 90, the angles written are (10, 90, 30).
void SetEuler(platform::Transform& t, int axis, float value) {
  t.SetEulerAngles(With(t.eulerAngles(), axis, value));
}

void SetLocalEuler(platform::Transform& t, int axis, float value) {
  t.SetLocalEulerAngles(With(t.localEulerAngles(), axis, value));
}

void SetScale(platform::Transform& t, int axis, float value) {
  t.SetLocalScale(With(t.localScale(), axis, value));
}

}  // namespace

void SetPositionX(platform::Transform& transform, float value) {
  SetPosition(transform, 0, value);
}
void SetPositionY(platform::Transform& transform, float value) {
  SetPosition(transform, 1, value);
}
void SetPositionZ(platform::Transform& transform, float value) {
  SetPosition(transform, 2, value);
}
void SetPositionX(platform::Rigidbody& body, float value) {
  SetPosition(body, 0, value);
}
void SetPositionY(platform::Rigidbody& body, float value) {
  SetPosition(body, 1, value);
}
void SetPositionZ(platform::Rigidbody& body, float value) {
  SetPosition(body, 2, value);
}
// Changes all three axes at once: (1, 2, 3) with offset (0, 5, 0) becomes (1, 7, 3).
void AddPosition(platform::Transform& transform, Vector3 offset) {
  transform.SetPosition(transform.position() + offset);
}
void AddPosition(platform::Transform& transform, float x, float y, float z) {
  AddPosition(transform, Vector3{x, y, z});
}
void SetLocalPositionX(platform::Transform& transform, float value) {
  SetLocalPosition(transform, 0, value);
}
void SetLocalPositionY(platform::Transform& transform, float value) {
  SetLocalPosition(transform, 1, value);
}
void SetLocalPositionZ(platform::Transform& transform, float value) {
  SetLocalPosition(transform, 2, value);
}
void SetEulerAnglesX(platform::Transform& transform, float value) {
  SetEuler(transform, 0, value);
}
void SetEulerAnglesY(platform::Transform& transform, float value) {
  SetEuler(transform, 1, value);
}
void SetEulerAnglesZ(platform::Transform& transform, float value) {
  SetEuler(transform, 2, value);
}
void SetLocalEulerAnglesX(platform::Transform& transform, float value) {
  SetLocalEuler(transform, 0, value);
}
void SetLocalEulerAnglesY(platform::Transform& transform, float value) {
  SetLocalEuler(transform, 1, value);
}
void SetLocalEulerAnglesZ(platform::Transform& transform, float value) {
  SetLocalEuler(transform, 2, value);
}
// The offset stands on the right of the product, which in the usual quaternion order turns the
// object about its own, already turned axes. Quaternion products depend on order, so swapping the
// two gives another result.
void AddRotation(platform::Transform& transform, Vector3 offset) {
  transform.SetRotation(transform.rotation() * platform::Quaternion::Euler(offset));
}
void AddRotation(platform::Transform& transform, float x, float y, float z) {
  AddRotation(transform, Vector3{x, y, z});
}
void SetScaleX(platform::Transform& transform, float value) {
  SetScale(transform, 0, value);
}
void SetScaleY(platform::Transform& transform, float value) {
  SetScale(transform, 1, value);
}
void SetScaleZ(platform::Transform& transform, float value) {
  SetScale(transform, 2, value);
}
// The offset is added, not multiplied: scale (1, 1, 1) with (0.5, 0, 0) becomes (1.5, 1, 1).
void AddScale(platform::Transform& transform, Vector3 offset) {
  transform.SetLocalScale(transform.localScale() + offset);
}
void AddScale(platform::Transform& transform, float x, float y, float z) {
  AddScale(transform, Vector3{x, y, z});
}
void SetAnchoredPositionX(platform::RectTransform& rect, float value) {
  rect.SetAnchoredPosition(With(rect.anchoredPosition(), 0, value));
}
void SetAnchoredPositionY(platform::RectTransform& rect, float value) {
  rect.SetAnchoredPosition(With(rect.anchoredPosition(), 1, value));
}
void SetSizeDeltaX(platform::RectTransform& rect, float value) {
  rect.SetSizeDelta(With(rect.sizeDelta(), 0, value));
}
void SetSizeDeltaY(platform::RectTransform& rect, float value) {
  rect.SetSizeDelta(With(rect.sizeDelta(), 1, value));
}
void SetRotationX(platform::Transform& transform, float value) {
  SetEuler(transform, 0, value);
}
void SetRotationY(platform::Transform& transform, float value) {
  SetEuler(transform, 1, value);
}
void SetRotationZ(platform::Transform& transform, float value) {
  SetEuler(transform, 2, value);
}

}  // namespace carrom::ExtensionMethods
