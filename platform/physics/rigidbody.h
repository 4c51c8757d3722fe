#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// Axes a body may not move along or turn about, in world space. The board games' discs freeze
// their height and their tilt (FreezePositionY | FreezeRotationX | FreezeRotationZ), so they
// slide and spin only in the board plane.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body the physics world moves, stepped once per fixed step (0.02 s of game time), with the
// colliders on its object and under it (those without a body of their own). Its centre of mass
// is the centre of its collider (of its object's origin when it has several); the world writes
// the body's pose to the object's transform after each step. Code may still place it anywhere:
// a transform written by code moves the body before the next step, keeping its velocity.
//
// Every step a body loses drag x 0.02 of its velocity (angular drag of its turning), slides
// against what it rests on (PhysicMaterial) and moves continuously: a body of one solid collider
// does not pass through another collider however fast it goes (it stops where it would first
// touch one and bounces in the next step); a body of several colliders moves step by step. Below
// 0.005 units a second (and 0.01 radians a second) a body stops at exactly zero; a body at rest for
// two seconds sleeps until something touches, pushes or moves it.
//
// A value that is not finite (a force, a velocity, a position, a mass) is refused with a logged
// error and the body keeps its state: one bad value would corrupt the whole world.
class Rigidbody final : public Component {
 public:
  static constexpr float kRestSpeed = 0.005f;
  static constexpr float kRestAngularSpeed = 0.01f;

  float mass() const { return mass_; }
  // Positive.
  void SetMass(float value);
  float drag() const { return drag_; }
  // 0 or more.
  void SetDrag(float value);
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);

  // World units a second; the frozen axes read 0 and ignore what is set.
  Vector3 velocity() const;
  void SetVelocity(Vector3 value);
  // Radians a second about each world axis.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 value);
  // The pose of its object; setting it moves the body at once, velocity kept.
  Vector3 position() const;
  void SetPosition(Vector3 value);
  Quaternion rotation() const;
  void SetRotation(Quaternion value);

  // The engine's default force mode: at the next fixed step the velocity changes by
  // force x 0.02 s / mass (forces added before one step add up).
  void AddForce(Vector3 force);
  Vector3 pendingForce() const { return pending_force_; }

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  // Values kept while the body is out of the world (its object inactive).
  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;
  Vector3 angular_velocity_;
  Vector3 pending_force_;
  void* world_entry_ = nullptr;
};

}  // namespace platform
