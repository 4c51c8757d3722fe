#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/physic_material.h"

namespace platform {

class Rigidbody;

// The shape the physics world builds for a collider: world units, its object's scale applied;
// its centre is the collider's center in its object's space.
struct ColliderShape {
  enum class Kind { Sphere, Capsule, Box };
  Kind kind = Kind::Sphere;
  float radius = 0;     // sphere and capsule
  float height = 0;     // capsule, end to end with its caps
  int axis = 1;         // capsule: 0 x, 1 y, 2 z of its object
  Vector3 halfExtents;  // box
  bool operator==(const ColliderShape&) const = default;
};

// A shape in the physics world. A collider belongs to the nearest enabled Rigidbody on its own
// object or above it (a child collider moves with its parent's body); without one it is static
// and follows its object only when code moves it. Sizes follow the object's scale as the engine
// scales them: a sphere by the largest axis, a capsule's radius by the larger of the two axes
// across it and its height by its own axis, a box by each axis.
//
// Solid colliders touch (and call OnCollisionEnter and Exit) within 0.02 units of each other; a
// trigger takes no part in contacts and reports what overlaps it (OnTriggerEnter, Stay and
// Exit). Callbacks need a body on at least one side: two static colliders never report each
// other. isTrigger, the sizes and the material may change at any time; the world takes them at
// the next fixed step. Queries and callbacks leave a collider the moment it is destroyed,
// deactivated or disabled, and a collider that leaves ends its overlaps and contacts with an
// exit to the other side (a destroyed one is passed to that exit still readable, for that call
// only).
class Collider : public Component {
 public:
  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool value) { is_trigger_ = value; }
  // Centre of the shape in its object's space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 value);

  // The material shared with other colliders; none: PhysicMaterial::Default().
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
  }
  const PhysicMaterial& materialOrDefault() const {
    return material_ != nullptr ? *material_ : PhysicMaterial::Default();
  }

  // The body that moves it, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

  virtual ColliderShape ScaledShape(Vector3 lossyScale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  Vector3 center_;
  bool is_trigger_ = false;
  std::shared_ptr<PhysicMaterial> material_;
  void* world_entry_ = nullptr;  // the physics world's record, while it holds the collider
};

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  // A radius that is not finite and positive is refused with a logged error.
  void SetRadius(float value);
  ColliderShape ScaledShape(Vector3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

// A cylinder with round caps along one axis of its object (upright, the y axis, by default);
// a height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  void SetRadius(float value);
  float height() const { return height_; }
  void SetHeight(float value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction value) { direction_ = value; }
  ColliderShape ScaledShape(Vector3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Direction direction_ = Direction::Y;
};

class BoxCollider final : public Collider {
 public:
  Vector3 size() const { return size_; }
  // Every axis must be finite and positive.
  void SetSize(Vector3 value);
  ColliderShape ScaledShape(Vector3 lossyScale) const override;

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace platform
