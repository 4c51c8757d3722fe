#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// A contact between two solid colliders, as one side sees it in OnCollisionEnter or
// OnCollisionExit. The pointers hold for the call only.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
  // The bodies' velocities at the start of the step in which they met (zero for a static side),
  // and this side's minus the other's.
  Vector3 velocity;
  Vector3 otherVelocity;
  Vector3 relativeVelocity;

  GameObject& gameObject() const;
  Transform& transform() const;
};

// The first thing a ray or a cast met.
struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;       // on the collider's surface
  Vector3 normal;      // of that surface, facing the cast
  float distance = 0;  // how far the ray or the shape travelled to touch it

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace platform
