// Building the Bullet side of colliders and bodies from the components.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/sweep.h"

namespace platform {
namespace physics_detail {

btVector3 ToBullet(Vector3 v) {
  return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(const Pose& pose) {
  const Quaternion& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), {q.x(), q.y(), q.z(), q.w()}};
}

// Bullet's body sits at the object's pose times the offset, so the offset's inverse on the right
// gives the object back. With an unrotated body at (0, 5, 0) and an offset of (0, 1, 0), the
// object is at (0, 4, 0).
Pose BodyEntry::ObjectPose() const {
  return FromBullet(bt->getWorldTransform()) * offset.Inverse();
}

namespace {

// Bullet rounds every convex shape by a margin; a box keeps its size with a margin that fits.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
      // Height counts the round caps, while Bullet's capsules take only the straight part between
      // them: height 2 and radius 0.5 leave 1. At height 1 or less nothing is left and the capsule
      // becomes a sphere.
      const float cylinder = shape.height - 2 * shape.radius;
      if (cylinder <= 0) return std::make_unique<btSphereShape>(shape.radius);
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, cylinder);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, cylinder);
      return std::make_unique<btCapsuleShape>(shape.radius, cylinder);
    }
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
      const float smallest =
          std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
      // A quarter of the smallest half extent keeps the margin well inside thin boxes: 0.1 gives
      // 0.025, while from 0.16 up the full 0.04 applies.
      box->setMargin(std::min(kBoxMargin, smallest * 0.25f));
      return box;
    }
  }
  return std::make_unique<btSphereShape>(shape.radius);
}

// The radius of the sphere a moving shape sweeps so it cannot pass through anything.
float SweptRadius(const ColliderShape& shape) {
  // The largest sphere that fits inside the box: half extents of 1, 0.5 and 2 give 0.5.
  if (shape.kind == ColliderShape::Kind::Box) {
    return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
  }
  return shape.radius;
}

// BuildBody uses this as a weight for sharing out mass among a body's solids. A capsule is a
// cylinder plus one whole sphere, so height 2 and radius 0.5 give about 1.31; one shorter than its
// diameter counts as the sphere MakeShape builds for it.
float Volume(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return 4.0f / 3.0f * kPi * shape.radius * shape.radius * shape.radius;
    case ColliderShape::Kind::Capsule: {
      const float cylinder = std::max(0.0f, shape.height - 2 * shape.radius);
      return kPi * shape.radius * shape.radius * (cylinder + 4.0f / 3.0f * shape.radius);
    }
    case ColliderShape::Kind::Box:
      return 8 * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
  }
  return 0;
}

// The world pose of a collider's shape: its centre through its object's transform.
Pose ShapePose(const Collider& collider) {
  const Transform& t = collider.transform();
  return {t.TransformPoint(collider.center()), t.rotation()};
}

// A collider's shape on its body's object (unscaled, unrotated by the body): the local
// transforms from the collider's object up to the body's, so that a fixed collider keeps
// exactly the same pose while its body moves.
Pose PoseOnBody(const Collider& collider, const Transform& body) {
  // Each step up applies local scale, rotation and position in that order. A centre of (1, 0, 0)
  // on an unrotated child with scale 2 at (0, 2, 0) becomes (2, 2, 0), and a body scale of 3 makes
  // it (6, 6, 0). The body has to be the collider's own object or an ancestor, or the walk runs on
  // to the root.
  Vector3 position = collider.center();
  Quaternion rotation;
  for (const Transform* t = &collider.transform(); t != nullptr && t != &body; t = t->parent()) {
    position = t->localRotation() * Vector3::Scale(position, t->localScale()) + t->localPosition();
    rotation = t->localRotation() * rotation;
  }
  return {Vector3::Scale(position, body.lossyScale()), rotation};
}

Pose ObjectPoseOf(const Transform& t) {
  return {t.position(), t.rotation()};
}

// Material averages of two touching colliders, for every new contact point.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                      int firstIndex, const btCollisionObjectWrapper* second, int,
                      int secondIndex) {
  // Bullet passes child indices for compound shapes, which is how the touching part, and so its
  // own material, is found. Frictions of 0.6 and 0.2 give 0.4.
  const ColliderEntry* a = ResolveEntry(first->getCollisionObject(), firstIndex);
  const ColliderEntry* b = ResolveEntry(second->getCollisionObject(), secondIndex);
  if (a == nullptr || b == nullptr) return false;
  const PhysicMaterial& ma = a->collider->materialOrDefault();
  const PhysicMaterial& mb = b->collider->materialOrDefault();
  point.m_combinedFriction = (ma.dynamicFriction() + mb.dynamicFriction()) / 2;
  point.m_combinedRestitution = (ma.bounciness() + mb.bounciness()) / 2;
  return true;
}

// Bullet calls the contact callback only for pairs where at least one object has this flag.
constexpr int kOwnFlags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;

}  // namespace

// The user index says what the user pointer really is, so it is tested before either cast. A child
// index counts the body's solids in the order BuildBody added them to the compound; one out of
// range, such as -1 for a single shape, means the first solid. Other objects, and bodies without
// solids, give null.
ColliderEntry* ResolveEntry(const btCollisionObject* object, int child) {
  if (object == nullptr) return nullptr;
  if (object->getUserIndex() == kColliderObject) {
    return static_cast<ColliderEntry*>(object->getUserPointer());
  }
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  if (body->solids.empty()) return nullptr;
  const int count = static_cast<int>(body->solids.size());
  return body->solids[child >= 0 && child < count ? child : 0];
}

sweep::Shape WorldShape(const ColliderEntry& entry, const btTransform& pose) {
  const Vector3 center = FromBullet(pose.getOrigin());
  const btQuaternion q = pose.getRotation();
  const Quaternion rotation{q.x(), q.y(), q.z(), q.w()};
  const ColliderShape& shape = entry.shape;
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return sweep::Shape::Sphere(center, shape.radius);
    case ColliderShape::Kind::Capsule: {
      const Vector3 axis = rotation * (shape.axis == 0   ? Vector3{1, 0, 0}
                                       : shape.axis == 2 ? Vector3{0, 0, 1}
                                                         : Vector3{0, 1, 0});
      // Distance from the centre to each cap's centre: height 2 and radius 0.5 give 0.5. A capsule
      // shorter than its diameter gets 0, so both ends coincide and it sweeps as a sphere.
      const Vector3 reach = axis * std::max(0.0f, shape.height / 2 - shape.radius);
      return sweep::Shape::Capsule(center - reach, center + reach, shape.radius);
    }
    case ColliderShape::Kind::Box:
      return sweep::Shape::Box(center, rotation, shape.halfExtents);
  }
  return sweep::Shape::Sphere(center, shape.radius);
}

// A zero component gets a huge inverse instead of a division by zero, and the signs pick the side
// of a box that is met first on each axis: (0, -1, 0) gives 0, 1, 0. The length counts in
// multiples of the direction, so it is a distance only for a unit direction.
void AimAlong(btBroadphaseRayCallback& walk, Vector3 direction, float length) {
  const btVector3 d = ToBullet(direction);
  for (int i = 0; i < 3; ++i) {
    walk.m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
    walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0;
  }
  walk.m_lambda_max = length;
}

void InstallMaterialCombiner() {
  gContactAddedCallback = &CombineMaterials;
}

// Has to agree with CombineMaterials, or a lasting contact would differ from a new one between the
// same colliders.
void SetContactMaterials(btManifoldPoint& point, const ColliderEntry& a, const ColliderEntry& b) {
  const PhysicMaterial& ma = a.collider->materialOrDefault();
  const PhysicMaterial& mb = b.collider->materialOrDefault();
  point.m_combinedFriction = (ma.dynamicFriction() + mb.dynamicFriction()) / 2;
  point.m_combinedRestitution = (ma.bounciness() + mb.bounciness()) / 2;
}

}  // namespace physics_detail

using namespace physics_detail;

// Works out which body owns each collider and makes the bodies' lists anew. Colliders are walked
// in their stored order, so a body's solids keep a stable order, which the comparison below and
// the child indices rely on.
void PhysicsWorld::Impl::Attach() {
  hierarchyVersion = Transform::HierarchyVersion();
  std::unordered_map<BodyEntry*,
                     std::pair<std::vector<ColliderEntry*>, std::vector<ColliderEntry*>>>
      lists;
  for (auto& owned : colliders) {
    ColliderEntry& entry = *owned;
    BodyEntry* body = nullptr;
    // The walk starts at the collider's own object, so the nearest body up the hierarchy wins.
    for (const GameObject* object = &entry.collider->gameObject(); object != nullptr;
         object = object->parent()) {
      const auto found = bodyByObject.find(object);
      if (found != bodyByObject.end()) {
        body = found->second;
        break;
      }
    }
    const bool trigger = entry.collider->isTrigger();
    if (body != entry.body || trigger != entry.trigger) {
      if (entry.body != nullptr) entry.body->needsBuild = true;
      if (body != nullptr) body->needsBuild = true;
      // A standalone object changes what it pairs with: it is added again.
      if (entry.object != nullptr && entry.InBulletWorld()) {
        // The pair filter is asked when a pair forms, so pairs accepted under the old owner would
        // otherwise stay. BuildCollider puts the object back.
        world->removeCollisionObject(entry.object.get());
      }
      entry.body = body;
      entry.trigger = trigger;
    }
    if (body != nullptr) {
      auto& [solids, triggers] = lists[body];
      (trigger ? triggers : solids).push_back(&entry);
    }
  }
  for (auto& owned : bodies) {
    BodyEntry& body = *owned;
    auto& [solids, triggers] = lists[&body];
    if (solids != body.solids) body.needsBuild = true;
    body.solids = std::move(solids);
    body.triggers = std::move(triggers);
  }
  structureChanged = false;
}

// A solid on a body gets only a shape, which BuildBody puts into the body; a trigger, or a
// collider without a body, also gets a collision object of its own. Attach must have set the owner
// before this, and bodies are built after it, from the shape and pose left here.
void PhysicsWorld::Impl::BuildCollider(ColliderEntry& entry) {
  Collider& collider = *entry.collider;
  const ColliderShape shape = collider.ScaledShape(collider.transform().lossyScale());
  const bool reshaped = entry.btShape == nullptr || !(shape == entry.shape);
  if (reshaped) {
    entry.shape = shape;
    // A Bullet object or a compound may still point at the old shape, so it lives until Refresh
    // has rebuilt them and empties the graveyard.
    if (entry.btShape != nullptr) graveyard.push_back(std::move(entry.btShape));
    entry.btShape = MakeShape(shape);
    entry.btShape->setUserPointer(&entry);
    if (entry.body != nullptr && !entry.trigger) entry.body->needsBuild = true;
  }

  // Where the shape sits: on its body's object, or in the world.
  if (entry.body != nullptr) {
    const Pose local = PoseOnBody(collider, entry.body->rigidbody->transform());
    if (!(local == entry.pose) && !entry.trigger) entry.body->needsBuild = true;
    // The pose has two meanings: relative to the body's object when there is a body, in world
    // space when there is none.
    entry.pose = local;
  }

  const bool standalone = entry.trigger || entry.body == nullptr;
  if (!standalone) {
    if (entry.object != nullptr) {
      if (entry.InBulletWorld()) world->removeCollisionObject(entry.object.get());
      entry.object.reset();
    }
    return;
  }
  if (entry.object == nullptr) {
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setUserIndex(kColliderObject);
    entry.object->setUserPointer(&entry);
  }
  btCollisionObject& object = *entry.object;
  if (reshaped || object.getCollisionShape() != entry.btShape.get()) {
    object.setCollisionShape(entry.btShape.get());
    if (entry.InBulletWorld()) {
      // Cached pairs hold a collision algorithm chosen for the old shape, with its contacts;
      // dropping them makes Bullet choose again.
      broadphase->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                 dispatcher.get());
    }
  }
  // The no-response flag is cleared before it is set, so a bodyless trigger turned solid starts to
  // push back. Other flags, such as Bullet's static one, stay.
  int flags = (object.getCollisionFlags() | kOwnFlags) & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  const PhysicMaterial& material = collider.materialOrDefault();
  object.setFriction(material.dynamicFriction());
  object.setRestitution(material.bounciness());
  const bool added = entry.InBulletWorld();
  bool moved = true;
  Pose pose;
  if (entry.body != nullptr) {
    pose = ObjectPoseOf(entry.body->rigidbody->transform()) * entry.pose;
  } else {
    pose = ShapePose(collider);
    moved = !added || !(pose == entry.pose);
    entry.pose = pose;
  }
  if (moved) {
    object.setWorldTransform(ToBullet(pose));
    object.setInterpolationWorldTransform(object.getWorldTransform());
  }
  if (!added) {
    world->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter);
  } else if (moved || reshaped) {
    world->updateSingleAabb(&object);
  }
}

// The same btRigidBody is kept across rebuilds: it leaves the world, takes its new shape and mass,
// and is added again, so its pairs start afresh.
void PhysicsWorld::Impl::BuildBody(BodyEntry& entry) {
  Rigidbody& rigidbody = *entry.rigidbody;
  // The component's velocities count only for the first build; once a Bullet body exists, its own
  // are newer and carry over.
  Vector3 linear = rigidbody.velocity_;
  Vector3 angular = rigidbody.angular_velocity_;
  if (entry.bt != nullptr) {
    linear = FromBullet(entry.bt->getLinearVelocity());
    angular = FromBullet(entry.bt->getAngularVelocity());
    if (entry.bt->getBroadphaseHandle() != nullptr) world->removeRigidBody(entry.bt.get());
  }
  const float mass = rigidbody.mass_;
  btVector3 inertia(0, 0, 0);
  btCollisionShape* shape = nullptr;
  if (entry.ownShape != nullptr) graveyard.push_back(std::move(entry.ownShape));
  entry.phantom = entry.solids.empty();
  if (entry.solids.size() == 1) {
    ColliderEntry& only = *entry.solids.front();
    // With one solid, Bullet's body sits at the shape's centre, which becomes the centre of mass.
    // With several there is no offset and the body turns about its object's origin.
    entry.offset = only.pose;
    shape = only.btShape.get();
    shape->calculateLocalInertia(mass, inertia);
  } else if (!entry.solids.empty()) {
    entry.offset = {};
    auto compound = std::make_unique<btCompoundShape>(false);
    float total_volume = 0;
    for (const ColliderEntry* solid : entry.solids)
      total_volume += Volume(solid->shape);
    // Mass goes by volume: with mass 6, volumes of 1 and 2 get 2 and 4. With no volume at all the
    // shares are equal.
    for (ColliderEntry* solid : entry.solids) {
      compound->addChildShape(ToBullet(solid->pose), solid->btShape.get());
      // Each part's share of the mass, turning about the body's origin.
      const float part = total_volume > 0 ? mass * Volume(solid->shape) / total_volume
                                          : mass / static_cast<float>(entry.solids.size());
      btVector3 own;
      solid->btShape->calculateLocalInertia(part, own);
      // The parallel axis rule: each axis gains the share times the squared distance from it. A
      // share of 2 at (0, 3, 0) adds 18 about x and z and nothing about y.
      const Vector3 d = solid->pose.position;
      inertia += own + btVector3(part * (d.y * d.y + d.z * d.z), part * (d.x * d.x + d.z * d.z),
                                 part * (d.x * d.x + d.y * d.y));
    }
    shape = compound.get();
    entry.ownShape = std::move(compound);
  } else {
    entry.offset = {};
    entry.ownShape = std::make_unique<btEmptyShape>();
    shape = entry.ownShape.get();
    // An empty shape has no inertia to compute, and Bullet reads zero inertia as an axis that
    // cannot turn, so the mass is used instead.
    inertia = btVector3(mass, mass, mass);
  }
  if (entry.bt == nullptr) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    entry.bt = std::make_unique<btRigidBody>(info);
    entry.bt->setUserIndex(kBodyObject);
    entry.bt->setUserPointer(&entry);
  } else {
    entry.bt->setCollisionShape(shape);
    entry.bt->setMassProps(mass, inertia);
  }
  btRigidBody& bt = *entry.bt;
  bt.setCollisionFlags(bt.getCollisionFlags() | kOwnFlags);
  bt.setDamping(0, 0);  // drag is the world's own rule
  bt.setSleepingThresholds(Rigidbody::kRestSpeed, Rigidbody::kRestAngularSpeed);
  if (!entry.phantom) {
    const PhysicMaterial& material = entry.solids.front()->collider->materialOrDefault();
    bt.setFriction(material.dynamicFriction());
    bt.setRestitution(material.bounciness());
  }
  // Only a convex shape sweeps (Bullet's rule); a compound body moves step by step.
  if (entry.solids.size() == 1 && shape->isConvex()) {
    // The lower limit keeps the threshold above zero, which Bullet reads as no sweeping. A swept
    // radius of 0.5 gives a threshold of 0.25.
    const float swept = std::max(1e-3f, SweptRadius(entry.solids.front()->shape));
    bt.setCcdMotionThreshold(swept * 0.5f);
    bt.setCcdSweptSphereRadius(swept);
  } else {
    bt.setCcdMotionThreshold(0);
  }
  const Pose object_pose = ObjectPoseOf(rigidbody.transform());
  // The pose comes from the transform, so a move made by code since the last step is taken in
  // here; recording it as written keeps SyncPoses from teleporting the body again.
  bt.setWorldTransform(ToBullet(object_pose * entry.offset));
  bt.setInterpolationWorldTransform(bt.getWorldTransform());
  entry.written = object_pose;
  ApplyFactors(entry);
  if (entry.phantom) {
    // Group 0 is what PairFilter turns away, so the body is simulated but touches nothing.
    world->addRigidBody(&bt, 0, 0);
  } else {
    world->addRigidBody(&bt, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
  bt.setGravity(ToBullet(gravity));
  SetBodyVelocities(entry, linear, angular);
  entry.needsBuild = false;
}

// A factor of 1 leaves an axis free and 0 freezes it. Velocities the body already has are not
// changed, so BuildBody and ConstraintsChanged follow this with SetBodyVelocities.
void PhysicsWorld::Impl::ApplyFactors(BodyEntry& entry) {
  const RigidbodyConstraints c = entry.rigidbody->constraints_;
  auto free_axis = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0f : 1.0f; };
  entry.bt->setLinearFactor(btVector3(free_axis(RigidbodyConstraints::FreezePositionX),
                                      free_axis(RigidbodyConstraints::FreezePositionY),
                                      free_axis(RigidbodyConstraints::FreezePositionZ)));
  entry.bt->setAngularFactor(btVector3(free_axis(RigidbodyConstraints::FreezeRotationX),
                                       free_axis(RigidbodyConstraints::FreezeRotationY),
                                       free_axis(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::Impl::SetBodyVelocities(BodyEntry& entry, Vector3 linear, Vector3 angular) {
  btRigidBody& bt = *entry.bt;
  // Bullet keeps frozen axes still only for what its solver adds; a velocity set by code is
  // masked here.
  bt.setLinearVelocity(ToBullet(linear) * bt.getLinearFactor());
  bt.setAngularVelocity(ToBullet(angular) * bt.getAngularFactor());
  // Setting zero does not wake a sleeping body. The test is on the unmasked values, so a velocity
  // along a frozen axis does wake it.
  if (linear.SqrMagnitude() != 0 || angular.SqrMagnitude() != 0) bt.activate(true);
}

// Compares the material and its version, so that swapping a material and editing a shared one are
// both noticed. Refresh calls it after building, when the Bullet objects that take the values
// exist.
void PhysicsWorld::Impl::RefreshMaterials() {
  bool changed = false;
  for (auto& owned : colliders) {
    ColliderEntry& entry = *owned;
    const PhysicMaterial* material = &entry.collider->materialOrDefault();
    if (material == entry.material && material->version() == entry.materialVersion) continue;
    entry.material = material;
    entry.materialVersion = material->version();
    changed = true;
    if (entry.object != nullptr) {
      entry.object->setFriction(material->dynamicFriction());
      entry.object->setRestitution(material->bounciness());
    }
    if (entry.body != nullptr && !entry.trigger && entry.body->bt != nullptr &&
        !entry.body->solids.empty() && entry.body->solids.front() == &entry) {
      entry.body->bt->setFriction(material->dynamicFriction());
      entry.body->bt->setRestitution(material->bounciness());
    }
  }
  if (!changed) return;
  // Contacts made before the edit keep what they combined; they take the new values too.
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      btManifoldPoint& point = manifold->getContactPoint(p);
      const ColliderEntry* a = ResolveEntry(manifold->getBody0(), point.m_index0);
      const ColliderEntry* b = ResolveEntry(manifold->getBody1(), point.m_index1);
      if (a != nullptr && b != nullptr) SetContactMaterials(point, *a, *b);
    }
  }
}

}  // namespace platform
