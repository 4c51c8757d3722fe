/*
 * Guards and stores a body's settings and passes changes on to the physics world. Setters that
 * take numbers check them first and return with nothing changed when the check fails. Velocities
 * have two homes: the fields hold them while the body is out of the world, and the world's own
 * values win while it is in. Both getters mask frozen axes on the way out, so a stored value may
 * still carry speed on such an axis.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

// Hands the verdict back so that a setter can log and leave in one line, before it touches any
// field.
bool Accept(const Rigidbody& body, bool ok, const char* what) {
  if (!ok) {
    Log::Errorf("Rigidbody '{}' refused a {} that is not a finite value; it keeps its state",
                body.gameObject().name(), what);
  }
  return ok;
}

Vector3 Masked(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
  return {HasConstraint(c, x) ? 0 : v.x, HasConstraint(c, y) ? 0 : v.y,
          HasConstraint(c, z) ? 0 : v.z};
}

}  // namespace

void Rigidbody::SetMass(float value) {
  // Zero and negative masses are refused as well, while a negative drag is taken as 0.
  if (!Accept(*this, std::isfinite(value) && value > 0, "mass")) return;
  mass_ = value;
  PhysicsWorld::MassChanged(*this);
}

void Rigidbody::SetDrag(float value) {
  if (!Accept(*this, std::isfinite(value), "drag")) return;
  drag_ = std::max(0.0f, value);
}

void Rigidbody::SetAngularDrag(float value) {
  if (!Accept(*this, std::isfinite(value), "angular drag")) return;
  angular_drag_ = std::max(0.0f, value);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  // The new constraints must be in place before these reads, since the getters mask with them:
  // with Y newly frozen, (3, 2, 1) is stored as (3, 0, 1).
  velocity_ = velocity();
  angular_velocity_ = angularVelocity();
  PhysicsWorld::ConstraintsChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  Vector3 linear = velocity_;
  Vector3 angular;
  if (PhysicsWorld::InWorld(*this)) PhysicsWorld::ReadVelocities(*this, linear, angular);
  return Masked(linear, constraints_, RigidbodyConstraints::FreezePositionX,
                RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
}

Vector3 Rigidbody::angularVelocity() const {
  Vector3 linear;
  Vector3 angular = angular_velocity_;
  if (PhysicsWorld::InWorld(*this)) PhysicsWorld::ReadVelocities(*this, linear, angular);
  return Masked(angular, constraints_, RigidbodyConstraints::FreezeRotationX,
                RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
}

void Rigidbody::SetVelocity(Vector3 value) {
  if (!Accept(*this, IsFinite(value), "velocity")) return;
  velocity_ = value;
  // The world takes both velocities together, so the other one is read back live; its field may be
  // out of date.
  if (PhysicsWorld::InWorld(*this)) PhysicsWorld::WriteVelocities(*this, value, angularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
  if (!Accept(*this, IsFinite(value), "angular velocity")) return;
  angular_velocity_ = value;
  if (PhysicsWorld::InWorld(*this)) PhysicsWorld::WriteVelocities(*this, velocity(), value);
}

Vector3 Rigidbody::position() const {
  return transform().position();
}

void Rigidbody::SetPosition(Vector3 value) {
  if (!Accept(*this, IsFinite(value), "position")) return;
  transform().SetPosition(value);
  // The call carries no pose, so the transform has to be written first.
  PhysicsWorld::BodyMoved(*this);
}

Quaternion Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::SetRotation(Quaternion value) {
  if (!Accept(*this, IsFinite(value), "rotation")) return;
  transform().SetRotation(value);
  PhysicsWorld::BodyMoved(*this);
}

void Rigidbody::AddForce(Vector3 force) {
  if (!Accept(*this, IsFinite(force), "force")) return;
  const Vector3 sum = pending_force_ + force;
  // Two finite forces can still overflow when added (3e38 + 3e38 is infinite in a float), so the
  // sum is checked before it replaces the forces gathered so far.
  if (!Accept(*this, IsFinite(sum), "force")) return;
  pending_force_ = sum;
}

bool Rigidbody::IsSleeping() const {
  return PhysicsWorld::Sleeping(*this);
}

void Rigidbody::Sleep() {
  PhysicsWorld::SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
  PhysicsWorld::SetSleeping(*this, false);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
  // Find, unlike Get, may give null, and then there is no world to leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

}  // namespace platform
