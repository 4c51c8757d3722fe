// The physics world's Bullet side, shared by its source files; nothing outside platform/physics
// includes it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sweep.h"

namespace platform::physics_detail {

// Shapes this near count as touching: contacts are made (and reported) within it, so that a
// body stopped exactly against another by its continuous motion still bounces off it.
constexpr float kContactMargin = 0.02f;

// A position and a rotation (no scale: scale is in the shapes).
struct Pose {
  Vector3 position;
  Quaternion rotation;

  Pose operator*(const Pose& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  Pose Inverse() const {
    const Quaternion back = rotation.Inverse();
    return {back * -position, back};
  }
  bool operator==(const Pose&) const = default;
};

btVector3 ToBullet(Vector3 v);
Vector3 FromBullet(const btVector3& v);
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

// What a Bullet collision object stands for (its user index).
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyEntry;

// A collider the world holds.
struct ColliderEntry {
  Collider* collider = nullptr;
  Handle<Collider> handle;
  BodyEntry* body = nullptr;  // the body that moves it; null when static
  bool trigger = false;       // as built
  ColliderShape shape;        // as built
  std::unique_ptr<btCollisionShape> btShape;
  // Its own collision object: a static solid collider or any trigger. A body's solid colliders
  // are the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  Pose pose;  // static: its world pose as last taken; attached: its pose on the body object
  std::uint64_t materialVersion = 0;
  const PhysicMaterial* material = nullptr;

  bool InBulletWorld() const { return object != nullptr && object->getBroadphaseHandle(); }
};

// A body the world holds.
struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  Handle<Rigidbody> handle;
  std::unique_ptr<btRigidBody> bt;
  // A compound of several solid colliders, or an empty shape for a body without one; a single
  // solid collider's own shape is used as it is.
  std::unique_ptr<btCollisionShape> ownShape;
  std::vector<ColliderEntry*> solids;
  std::vector<ColliderEntry*> triggers;
  Pose offset;   // the Bullet body's pose on its object (a single collider's centre)
  Pose written;  // the object's pose as the world last left it
  bool needsBuild = true;
  bool phantom = false;  // no solid collider: it moves but touches nothing
  Vector3 stepStartVelocity;
  bool restingAtStart = false;
  // What it rests on this step: the summed combined frictions and how many supports.
  float supportStatic = 0;
  float supportDynamic = 0;
  int supports = 0;

  Pose ObjectPose() const;  // from the Bullet body
};

// The collider a Bullet object (and a compound's child index) stands for, or null.
ColliderEntry* ResolveEntry(const btCollisionObject* object, int child);
// Sets a broadphase walk along a unit direction for a length (what Bullet's walk reads).
void AimAlong(btBroadphaseRayCallback& walk, Vector3 direction, float length);
// The collider's shape at a pose in the world, as casts and continuous motion see it.
sweep::Shape WorldShape(const ColliderEntry& entry, const btTransform& pose);
// Contacts combine the two colliders' materials as averages.
void InstallMaterialCombiner();
void SetContactMaterials(btManifoldPoint& point, const ColliderEntry& a, const ColliderEntry& b);

// Contacts and overlaps of one step, kept from step to step to find what began and ended.
struct PairKey {
  std::int64_t first = 0;
  std::int64_t second = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};
struct Pair {
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
};

struct PhysicsEvent {
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  Kind kind;
  Handle<Collider> a, b;
  Collider* rawA = nullptr;
  Collider* rawB = nullptr;
  Handle<Rigidbody> bodyA, bodyB;
  Vector3 velocityA, velocityB;
};

}  // namespace platform::physics_detail

namespace platform {

struct PhysicsWorld::Impl {
  explicit Impl(Engine& engine);
  ~Impl();

  // Registration.
  physics_detail::ColliderEntry* EntryOf(const Collider& collider) const;
  physics_detail::BodyEntry* EntryOf(const Rigidbody& body) const;
  void RemoveCollider(physics_detail::ColliderEntry* entry, bool memoryGoing);
  void RemoveBody(physics_detail::BodyEntry* entry);

  // Before a step: what code changed. Before a query: only what joined or left the world.
  void Refresh();
  void RefreshMembers();
  void SyncPoses();
  void Attach();
  void BuildCollider(physics_detail::ColliderEntry& entry);
  void BuildBody(physics_detail::BodyEntry& entry);
  void RefreshMaterials();
  void ApplyFactors(physics_detail::BodyEntry& body);
  void SetBodyVelocities(physics_detail::BodyEntry& body, Vector3 linear, Vector3 angular);
  void PlaceAttachedTriggers(physics_detail::BodyEntry& body);
  void Teleport(physics_detail::BodyEntry& body);

  // The step.
  void Step();
  void BeforeSolve(float dt);  // drag and the friction of what bodies rest on
  // Moves the bodies by their velocities, each stopping where it would first touch a solid
  // collider it does not touch yet (physics_motion.cpp).
  void Integrate(btAlignedObjectArray<btRigidBody*>& movers, float dt);
  void AfterStep();

  // Queries (physics_queries.cpp): the nearest hit, or every hit nearest first.
  std::vector<RaycastHit> Walk(const PhysicsWorld::Cast& cast, bool all);

  // Contacts (physics_contacts.cpp).
  void TrackPairs();
  void QueueRemovalExits(physics_detail::ColliderEntry* entry);
  void Deliver();
  void DeliverInvolving(const Collider* collider);

  Engine& engine;
  Vector3 gravity{0, -9.81f, 0};
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  std::vector<std::unique_ptr<physics_detail::ColliderEntry>> colliders;
  std::vector<std::unique_ptr<physics_detail::BodyEntry>> bodies;
  std::unordered_map<const GameObject*, physics_detail::BodyEntry*> bodyByObject;
  // Shapes replaced during a refresh, freed once nothing refers to them.
  std::vector<std::unique_ptr<btCollisionShape>> graveyard;
  bool structureChanged = true;
  std::uint64_t hierarchyVersion = ~std::uint64_t{0};

  std::map<physics_detail::PairKey, physics_detail::Pair> pairs;
  std::vector<physics_detail::PhysicsEvent> events;
  bool delivering = false;
};

}  // namespace platform
