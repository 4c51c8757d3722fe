#pragma once

#include "platform/core/math.h"

namespace platform {
class RectTransform;
class Rigidbody;
class Transform;
}  // namespace platform

namespace carrom {

// One-axis setters: each changes one part of a position, angle or scale and keeps the others.
// Angles are Euler angles in degrees.
namespace ExtensionMethods {

void SetPositionX(platform::Transform& transform, float value);
void SetPositionY(platform::Transform& transform, float value);
void SetPositionZ(platform::Transform& transform, float value);
void SetPositionX(platform::Rigidbody& body, float value);
void SetPositionY(platform::Rigidbody& body, float value);
void SetPositionZ(platform::Rigidbody& body, float value);
void AddPosition(platform::Transform& transform, platform::Vector3 offset);
void AddPosition(platform::Transform& transform, float x, float y, float z);
void SetLocalPositionX(platform::Transform& transform, float value);
void SetLocalPositionY(platform::Transform& transform, float value);
void SetLocalPositionZ(platform::Transform& transform, float value);
void SetEulerAnglesX(platform::Transform& transform, float value);
void SetEulerAnglesY(platform::Transform& transform, float value);
void SetEulerAnglesZ(platform::Transform& transform, float value);
void SetLocalEulerAnglesX(platform::Transform& transform, float value);
void SetLocalEulerAnglesY(platform::Transform& transform, float value);
void SetLocalEulerAnglesZ(platform::Transform& transform, float value);
// rotation = rotation x the rotation of the Euler angles.
void AddRotation(platform::Transform& transform, platform::Vector3 offset);
void AddRotation(platform::Transform& transform, float x, float y, float z);
void SetScaleX(platform::Transform& transform, float value);
void SetScaleY(platform::Transform& transform, float value);
void SetScaleZ(platform::Transform& transform, float value);
void AddScale(platform::Transform& transform, platform::Vector3 offset);
void AddScale(platform::Transform& transform, float x, float y, float z);
void SetAnchoredPositionX(platform::RectTransform& rect, float value);
void SetAnchoredPositionY(platform::RectTransform& rect, float value);
void SetSizeDeltaX(platform::RectTransform& rect, float value);
void SetSizeDeltaY(platform::RectTransform& rect, float value);
// World Euler angles with that angle replaced (the same as SetEulerAnglesX .. Z).
void SetRotationX(platform::Transform& transform, float value);
void SetRotationY(platform::Transform& transform, float value);
void SetRotationZ(platform::Transform& transform, float value);

}  // namespace ExtensionMethods
}  // namespace carrom
