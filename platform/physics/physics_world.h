#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/physics/collision.h"

namespace platform {

class Collider;
class Rigidbody;

// The 3-D physics of one engine, on Bullet. Once per fixed step (FramePhase::FixedStep, after
// the components' FixedUpdate) it takes in what code changed (new and removed colliders and
// bodies, transforms code moved, sizes, triggers, materials), applies the forces added since
// the last step and steps the world by the fixed delta; then it writes the bodies' poses to
// their transforms. In FramePhase::AfterFixedStep it sends the contact and trigger callbacks
// of that step (Component::OnCollisionEnter ... OnTriggerExit), each a guarded hook, to the
// components of both objects and of a child collider's body object, also to disabled ones (a
// behaviour may re-enable itself from a contact), never to a destroyed or inactive object.
//
// The same scene, inputs and seed give the same bits: the world keeps every list in the order
// things were added and steps with a fixed delta. Colliders and bodies add themselves when they
// are enabled (Collider, Rigidbody); the first one adds the world to its engine.
class PhysicsWorld final : public EngineService {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The current engine's world, added on first use.
  static PhysicsWorld& Get();
  static PhysicsWorld* Find();

  void OnPhase(FramePhase phase) override;

  Vector3 gravity() const;
  void SetGravity(Vector3 value);

  // Queries (Physics); false or empty when nothing is met.
  enum class CastShape { Ray, Sphere, Capsule };
  struct Cast {
    CastShape shape = CastShape::Ray;
    Vector3 from;   // ray origin, sphere centre, capsule's first cap centre
    Vector3 from2;  // capsule's second cap centre
    float radius = 0;
    Vector3 direction;
    float maxDistance = 0;
    int layerMask = 0;
  };
  bool CastFirst(const Cast& cast, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
  // Takes in every transform code moved, as the next step would.
  void SyncTransforms();

  // Membership, from the components' hooks.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  // A body's state while it is in the world (Rigidbody reads and writes through these).
  static bool InWorld(const Rigidbody& body);
  static void ReadVelocities(const Rigidbody& body, Vector3& linear, Vector3& angular);
  static void WriteVelocities(Rigidbody& body, Vector3 linear, Vector3 angular);
  static void MassChanged(Rigidbody& body);
  static void ConstraintsChanged(Rigidbody& body);
  static void BodyMoved(Rigidbody& body);
  static bool Sleeping(const Rigidbody& body);
  static void SetSleeping(Rigidbody& body, bool sleeping);
  static Rigidbody* BodyOf(const Collider& collider);

  std::size_t bodyCount() const;
  std::size_t colliderCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
