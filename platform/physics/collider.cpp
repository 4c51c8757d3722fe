/*
 * Keeps collider settings valid, enters and removes colliders in the physics world, and turns
 * local sizes into the scaled shapes described by ColliderShape. Setters refuse bad values with a
 * logged error and leave the old value in place, and they do not call the world. The small
 * accessors at the end let collision and raycast results reach the object behind a collider.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {

// NaN and infinity are refused along with zero and negative values.
bool Positive(float value) {
  return std::isfinite(value) && value > 0;
}

void RefuseSize(const Collider& collider, const char* what, float value) {
  Log::Errorf("Collider '{}' keeps its {}: {} is not a positive size", collider.gameObject().name(),
              what, value);
}

float MaxAbs(float a, float b) {
  return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void Collider::SetCenter(Vector3 value) {
  if (!IsFinite(value)) {
    Log::Errorf("Collider '{}' keeps its centre: the value given is not finite",
                gameObject().name());
    return;
  }
  center_ = value;
}

Rigidbody* Collider::attachedRigidbody() const {
  // While the world holds a record of this collider, its answer counts. Otherwise the parent chain
  // is searched, and a body that is not active and enabled counts as none.
  if (world_entry_ != nullptr) return PhysicsWorld::BodyOf(*this);
  Rigidbody* body = gameObject().GetComponentInParent<Rigidbody>();
  return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
  // Leaving uses Find and tolerates null, so a missing world simply means there is nothing to
  // leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void SphereCollider::SetRadius(float value) {
  if (!Positive(value)) return RefuseSize(*this, "radius", value);
  radius_ = value;
}

ColliderShape SphereCollider::ScaledShape(Vector3 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // Absolute values make a mirrored scale count by its size: radius 0.5 under scale (1, -3, 2)
  // gives 1.5. The floor of 1e-4 keeps the radius above zero when the scale is zero.
  shape.radius = std::max(1e-4f, radius_ * MaxAbs(MaxAbs(scale.x, scale.y), scale.z));
  return shape;
}

void CapsuleCollider::SetRadius(float value) {
  if (!Positive(value)) return RefuseSize(*this, "radius", value);
  radius_ = value;
}

void CapsuleCollider::SetHeight(float value) {
  if (!Positive(value)) return RefuseSize(*this, "height", value);
  height_ = value;
}

ColliderShape CapsuleCollider::ScaledShape(Vector3 scale) const {
  const float axes[3] = {scale.x, scale.y, scale.z};
  const int axis = static_cast<int>(direction_);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.axis = axis;
  // The modulo picks the two axes across the capsule: for y (1) they are 2 and 0. With radius 0.5,
  // height 2 and scale (2, 3, 1), the radius becomes 1 and the height 6.
  shape.radius = std::max(1e-4f, radius_ * MaxAbs(axes[(axis + 1) % 3], axes[(axis + 2) % 3]));
  // No floor is needed for the height, since a value below twice the radius just means a sphere.
  shape.height = height_ * std::fabs(axes[axis]);
  return shape;
}

void BoxCollider::SetSize(Vector3 value) {
  // One bad side refuses the whole vector, so the size never ends up half changed.
  if (!Positive(value.x) || !Positive(value.y) || !Positive(value.z)) {
    Log::Errorf("Collider '{}' keeps its size: every side must be a positive size",
                gameObject().name());
    return;
  }
  size_ = value;
}

ColliderShape BoxCollider::ScaledShape(Vector3 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  // Halved because the shape stores distances from the centre: a side of 2 under scale -3 gives 3.
  // Each axis has its own floor, so a box flattened to zero keeps some thickness.
  shape.halfExtents = {std::max(1e-4f, size_.x * std::fabs(scale.x) / 2),
                       std::max(1e-4f, size_.y * std::fabs(scale.y) / 2),
                       std::max(1e-4f, size_.z * std::fabs(scale.z) / 2)};
  return shape;
}

GameObject& Collision::gameObject() const {
  // There is no null check: the collision must have its collider set.
  return collider->gameObject();
}

Transform& Collision::transform() const {
  return collider->transform();
}

Rigidbody* RaycastHit::rigidbody() const {
  // The handle can yield null, so both accessors look the collider up on each call and pass null
  // on.
  Collider* hit = collider.Get();
  return hit != nullptr ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* hit = collider.Get();
  return hit != nullptr ? &hit->transform() : nullptr;
}

}  // namespace platform
