/*
 * Runs a Bullet world for the engine's colliders and rigid bodies, with one entry per component
 * that the component points back to. Additions wait for the next refresh, which makes Bullet's
 * shapes and objects. A fixed step takes in what code changed, applies forces, lets Bullet step
 * with drag and support friction put in before contacts are solved, then writes poses to the
 * transforms and tracks pairs; delivery follows in the next phase. Each body remembers the pose
 * last written, and a transform that differs from it counts as moved by code.
 */
#include "platform/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

// A surface holds a body up when its normal is within about 45 degrees of straight up.
constexpr float kSupportCosine = 0.7f;

// Bullet's discrete world, with rules of ours: before the contacts are solved, drag and the
// friction of what a body rests on; our continuous motion (physics_motion.cpp); and no
// speculative contacts, which would take most of a fast body's speed into a wall before it
// bounces (stopping it where it touches keeps it from passing through instead).
class PlaneWorld final : public btDiscreteDynamicsWorld {
 public:
  PlaneWorld(PhysicsWorld::Impl& impl, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
             btConstraintSolver* solver, btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), impl_(impl) {}

  void solveConstraints(btContactSolverInfo& info) override {
    // By now Bullet has found this step's contacts but not solved them, so BeforeSolve sees fresh
    // manifolds and the solver works on the velocities it leaves.
    impl_.BeforeSolve(info.m_timeStep);
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

  void integrateTransforms(btScalar timeStep) override {
    impl_.Integrate(m_nonStaticRigidBodies, timeStep);
  }

 private:
  PhysicsWorld::Impl& impl_;
};

// Solids on a body have no object of their own once built, so a collider object with a body is a
// trigger it carries. The user index is tested first, as it tells what the user pointer is.
bool Moving(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject) return true;
  const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
  return entry != nullptr && entry->body != nullptr;
}

const BodyEntry* OwnerBody(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject) {
    return static_cast<const BodyEntry*>(object->getUserPointer());
  }
  const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
  return entry != nullptr ? entry->body : nullptr;
}

// Which pairs the broadphase keeps: something must move (a body or a trigger it carries), a
// body never meets its own colliders, and a body without a solid collider touches nothing.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
    if (a == nullptr || b == nullptr) return false;
    // BuildBody puts bodies without solids in group 0.
    if (first->m_collisionFilterGroup == 0 || second->m_collisionFilterGroup == 0) return false;
    if (!Moving(a) && !Moving(b)) return false;
    const BodyEntry* body_a = OwnerBody(a);
    // Two missing owners would compare equal, so null is let through first; the test above has
    // already made sure that something moves.
    return body_a == nullptr || body_a != OwnerBody(b);
  }
};

// Bullet's own pair processing, making contacts within the margin: two spheres that merely touch
// make none otherwise.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!dispatcher.needsCollision(first, second)) return;
  btCollisionObjectWrapper a(nullptr, first->getCollisionShape(), first, first->getWorldTransform(),
                             -1, -1);
  btCollisionObjectWrapper b(nullptr, second->getCollisionShape(), second,
                             second->getWorldTransform(), -1, -1);
  if (pair.m_algorithm == nullptr) {
    pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }
  if (pair.m_algorithm == nullptr) return;
  btManifoldResult result(&a, &b);
  // (A compound's parts take a margin as a closest-points query, which keeps no contacts.)
  if (!first->getCollisionShape()->isCompound() && !second->getCollisionShape()->isCompound()) {
    result.m_closestPointDistanceThreshold = kContactMargin;
  }
  pair.m_algorithm->processCollision(&a, &b, info, &result);
}

bool Usable(const Component* component) {
  return component->IsAlive() && component->gameObject().IsAlive();
}

}  // namespace

// The parts hold plain pointers to ones made before them, which fixes the order: configuration,
// dispatcher, broadphase with its filter, solver, world.
PhysicsWorld::Impl::Impl(Engine& owner) : engine(owner) {
  InstallMaterialCombiner();
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  dispatcher->setNearCallback(&NearCallback);
  // One breaking distance for every shape (not a share of its size), the contact margin.
  dispatcher->setDispatcherFlags(
      dispatcher->getDispatcherFlags() &
      ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
  broadphase = std::make_unique<btDbvtBroadphase>();
  filter = std::make_unique<PairFilter>();
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<PlaneWorld>(*this, dispatcher.get(), broadphase.get(), solver.get(),
                                       config.get());
  world->setGravity(ToBullet(gravity));
  btContactSolverInfo& info = world->getSolverInfo();
  info.m_numIterations = 10;
  // Split impulse pushes overlapping bodies apart without adding the correction to their velocity,
  // so they do not pop off each other.
  info.m_splitImpulse = true;
  world->getDispatchInfo().m_useContinuous = true;
  world->getDispatchInfo().m_allowedCcdPenetration = 0.01f;
}

// Bullet lets go of its objects before the entries are freed, and each component's pointer is
// cleared so that a later Remove finds no entry. The components themselves must still exist at
// this point.
PhysicsWorld::Impl::~Impl() {
  for (auto& body : bodies) {
    if (body->bt != nullptr && body->bt->getBroadphaseHandle() != nullptr) {
      world->removeRigidBody(body->bt.get());
    }
    body->rigidbody->world_entry_ = nullptr;
  }
  for (auto& collider : colliders) {
    if (collider->InBulletWorld()) world->removeCollisionObject(collider->object.get());
    collider->collider->world_entry_ = nullptr;
  }
}

ColliderEntry* PhysicsWorld::Impl::EntryOf(const Collider& collider) const {
  return static_cast<ColliderEntry*>(collider.world_entry_);
}

BodyEntry* PhysicsWorld::Impl::EntryOf(const Rigidbody& body) const {
  return static_cast<BodyEntry*>(body.world_entry_);
}

// Membership.

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

// Looks without creating, unlike Get: null when there is no current engine or it has no physics
// service.
PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  Engine& engine = Engine::Current();
  if (PhysicsWorld* found = engine.FindService<PhysicsWorld>()) return *found;
  return engine.AddService(std::make_unique<PhysicsWorld>(engine));
}

// A second Add, or one for a destroyed component, changes nothing. The list owns entries through
// pointers, so an entry's address, which the component keeps, survives growth of the list.
void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_entry_ != nullptr || !Usable(&collider)) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->handle = &collider;
  entry->trigger = collider.isTrigger();
  collider.world_entry_ = entry.get();
  impl_->colliders.push_back(std::move(entry));
  impl_->structureChanged = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  if (ColliderEntry* entry = impl_->EntryOf(collider)) {
    impl_->RemoveCollider(entry, !collider.IsAlive());
  } else if (!collider.IsAlive()) {
    // Refresh may already have dropped a destroyed collider's entry without delivering; what still
    // involves it is delivered now, before its memory goes.
    impl_->DeliverInvolving(&collider);
  }
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.world_entry_ != nullptr || !Usable(&body)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->rigidbody = &body;
  entry->handle = &body;
  body.world_entry_ = entry.get();
  impl_->bodyByObject[&body.gameObject()] = entry.get();
  impl_->bodies.push_back(std::move(entry));
  impl_->structureChanged = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (BodyEntry* entry = impl_->EntryOf(body)) impl_->RemoveBody(entry);
}

// Order matters: exits are queued while the entry still exists, Bullet lets go of the object
// before it is freed, and delivery comes last, when the lists are consistent again. The entry is
// gone after the erase, hence the copy of its collider pointer.
void PhysicsWorld::Impl::RemoveCollider(ColliderEntry* entry, bool memoryGoing) {
  Collider* collider = entry->collider;
  QueueRemovalExits(entry);
  if (entry->InBulletWorld()) world->removeCollisionObject(entry->object.get());
  if (BodyEntry* body = entry->body) {
    std::erase(body->solids, entry);
    std::erase(body->triggers, entry);
    if (!entry->trigger) {
      // The body's shape is this collider's: the body leaves Bullet until it is built again.
      body->needsBuild = true;
      if (body->bt != nullptr && body->bt->getBroadphaseHandle() != nullptr) {
        world->removeRigidBody(body->bt.get());
      }
    }
  }
  collider->world_entry_ = nullptr;
  std::erase_if(colliders, [entry](const auto& owned) { return owned.get() == entry; });
  structureChanged = true;
  if (memoryGoing) DeliverInvolving(collider);
}

void PhysicsWorld::Impl::RemoveBody(BodyEntry* entry) {
  Rigidbody* rigidbody = entry->rigidbody;
  if (entry->bt != nullptr) {
    // Kept on the component, from where BuildBody reads them if the body is added again.
    rigidbody->velocity_ = FromBullet(entry->bt->getLinearVelocity());
    rigidbody->angular_velocity_ = FromBullet(entry->bt->getAngularVelocity());
    if (entry->bt->getBroadphaseHandle() != nullptr) world->removeRigidBody(entry->bt.get());
  }
  for (auto& collider : colliders) {
    if (collider->body != entry) continue;
    // It stays in the world as a static collider, built again at the next refresh.
    if (collider->InBulletWorld()) world->removeCollisionObject(collider->object.get());
    collider->body = nullptr;
    // From here on the pose means a place in the world, so the one relative to the body is
    // dropped.
    collider->pose = {};
  }
  rigidbody->world_entry_ = nullptr;
  bodyByObject.erase(&rigidbody->gameObject());
  std::erase_if(bodies, [entry](const auto& owned) { return owned.get() == entry; });
  structureChanged = true;
}

// Taking in what code changed.

void PhysicsWorld::Impl::Refresh() {
  // Destroyed components leave at once, before their hooks run at the end of the frame.
  for (std::size_t i = colliders.size(); i-- > 0;) {
    // The walk goes backwards because removal erases from the same list. The component's memory is
    // still there, so delivery can wait.
    if (!Usable(colliders[i]->collider)) RemoveCollider(colliders[i].get(), false);
  }
  for (std::size_t i = bodies.size(); i-- > 0;) {
    if (!Usable(bodies[i]->rigidbody)) RemoveBody(bodies[i].get());
  }
  bool trigger_changed = false;
  // Switching a trigger does not set structureChanged, so the flags are compared on each refresh.
  for (const auto& entry : colliders) {
    trigger_changed = trigger_changed || entry->collider->isTrigger() != entry->trigger;
  }
  // Owners come first, then colliders make shapes and poses and may flag their bodies, then bodies
  // take these in. Replaced shapes are freed last, when Bullet no longer points at them.
  if (structureChanged || trigger_changed || hierarchyVersion != Transform::HierarchyVersion()) {
    Attach();
  }
  for (auto& entry : colliders)
    BuildCollider(*entry);
  for (auto& body : bodies) {
    if (body->needsBuild || body->bt == nullptr) BuildBody(*body);
  }
  RefreshMaterials();
  graveyard.clear();
}

// A cheaper refresh for when only membership matters: moved transforms, new sizes or changed
// materials do not set it off.
void PhysicsWorld::Impl::RefreshMembers() {
  if (structureChanged) Refresh();
}

// Puts the body where its transform is and wakes it, keeping its velocity. The body has to be
// built already.
void PhysicsWorld::Impl::Teleport(BodyEntry& body) {
  const Transform& t = body.rigidbody->transform();
  const Pose pose{t.position(), t.rotation()};
  if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) {
    Log::Errorf("Rigidbody '{}' keeps its place: its transform is not a finite pose",
                body.rigidbody->gameObject().name());
    Transform& writable = body.rigidbody->transform();
    writable.SetPosition(body.written.position);
    writable.SetRotation(body.written.rotation);
    // Read back rather than copied: under a parent the round trip can round the values, and
    // SyncPoses compares exactly.
    body.written = {writable.position(), writable.rotation()};
    return;
  }
  body.bt->setWorldTransform(ToBullet(pose * body.offset));
  body.bt->setInterpolationWorldTransform(body.bt->getWorldTransform());
  body.bt->activate(true);
  if (body.bt->getBroadphaseHandle() != nullptr) world->updateSingleAabb(body.bt.get());
  body.written = pose;
}

void PhysicsWorld::Impl::PlaceAttachedTriggers(BodyEntry& body) {
  // Taken from Bullet's body, not the transform, so it fits a pose just simulated as well as one
  // just teleported.
  const Pose pose = body.ObjectPose();
  for (ColliderEntry* trigger : body.triggers) {
    if (trigger->object == nullptr) continue;
    trigger->object->setWorldTransform(ToBullet(pose * trigger->pose));
    trigger->object->setInterpolationWorldTransform(trigger->object->getWorldTransform());
    if (trigger->InBulletWorld()) world->updateSingleAabb(trigger->object.get());
  }
}

void PhysicsWorld::Impl::SyncPoses() {
  for (auto& body : bodies) {
    const Transform& t = body->rigidbody->transform();
    // World poses are compared, so moving a parent counts as moving the body.
    if (!(Pose{t.position(), t.rotation()} == body->written)) Teleport(*body);
    PlaceAttachedTriggers(*body);
  }
}

// The step.

void PhysicsWorld::Impl::Step() {
  // Refresh leaves a Bullet body in each body entry, which the loops here and in BeforeSolve use
  // without a test.
  Refresh();
  SyncPoses();
  const float dt = engine.fixedDeltaTime();
  for (auto& body : bodies) {
    btRigidBody& bt = *body->bt;
    Rigidbody& rigidbody = *body->rigidbody;
    body->stepStartVelocity = FromBullet(bt.getLinearVelocity());
    // Taken before the force is added, so a push on a resting body still has to beat static
    // friction in BeforeSolve.
    body->restingAtStart = body->stepStartVelocity.SqrMagnitude() == 0;
    // The default force mode: the velocity changes by force x step / mass, before drag,
    // friction and contacts act this step.
    if (rigidbody.pending_force_.SqrMagnitude() > 0) {
      // A force of 10 on mass 2 over a step of 0.02 adds 0.1; frozen axes get nothing.
      bt.setLinearVelocity(bt.getLinearVelocity() + ToBullet(rigidbody.pending_force_) *
                                                        (dt / rigidbody.mass_) *
                                                        bt.getLinearFactor());
      bt.activate(true);
    }
    // A force lasts one step; a lasting push has to be added again for each.
    rigidbody.pending_force_ = {};
  }
  // With zero substeps Bullet takes one step of exactly dt, without its own accumulator or
  // interpolation.
  world->stepSimulation(dt, 0);
  AfterStep();
}

void PhysicsWorld::Impl::BeforeSolve(float dt) {
  for (auto& body : bodies) {
    // Cleared for sleeping bodies too, since the last loop picks bodies by this count alone.
    body->supports = 0;
    body->supportStatic = 0;
    body->supportDynamic = 0;
    btRigidBody& bt = *body->bt;
    if (!bt.isActive()) continue;
    const Rigidbody& rigidbody = *body->rigidbody;
    // Drag 0.5 with a step of 0.02 keeps 0.99 of the velocity. A product above 1 would reverse the
    // motion, so the factor stops at 0.
    bt.setLinearVelocity(bt.getLinearVelocity() * std::max(0.0f, 1 - rigidbody.drag_ * dt));
    bt.setAngularVelocity(bt.getAngularVelocity() *
                          std::max(0.0f, 1 - rigidbody.angular_drag_ * dt));
  }
  const float weight = gravity.Magnitude();
  if (weight <= 0) return;
  const btVector3 down = ToBullet(gravity / weight);
  // Bullet's solver gives a body no friction along a surface it cannot press on (its height is
  // frozen); its weight does here.
  auto presses_down = [&down](const BodyEntry& body) {
    const btVector3 along = body.bt->getLinearFactor() * down;
    return along.length2() < 1e-12f;
  };
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const int count = manifold->getNumContacts();
    for (int side = 0; side < 2; ++side) {
      const btCollisionObject* own = side == 0 ? manifold->getBody0() : manifold->getBody1();
      const btCollisionObject* other = side == 0 ? manifold->getBody1() : manifold->getBody0();
      if (own->getUserIndex() != kBodyObject || !other->hasContactResponse()) continue;
      auto* body = static_cast<BodyEntry*>(own->getUserPointer());
      if (body->phantom || !body->bt->isActive() || !presses_down(*body)) continue;
      for (int p = 0; p < count; ++p) {
        const btManifoldPoint& point = manifold->getContactPoint(p);
        if (point.getDistance() > kContactMargin) continue;
        // The normal points from the second object to the first.
        const btVector3 up_from_support =
            side == 0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // A flat floor gives 1; a 60 degree slope gives 0.5 and is passed over.
        if (-up_from_support.dot(down) < kSupportCosine) continue;
        const ColliderEntry* mine = ResolveEntry(own, side == 0 ? point.m_index0 : point.m_index1);
        const ColliderEntry* theirs =
            ResolveEntry(other, side == 0 ? point.m_index1 : point.m_index0);
        if (mine == nullptr || theirs == nullptr) break;
        const PhysicMaterial& a = mine->collider->materialOrDefault();
        const PhysicMaterial& b = theirs->collider->materialOrDefault();
        body->supportStatic += (a.staticFriction() + b.staticFriction()) / 2;
        body->supportDynamic += (a.dynamicFriction() + b.dynamicFriction()) / 2;
        ++body->supports;
        // One point is enough: a manifold counts as one support however many contacts it has, so a
        // wide face does not outweigh a small one in the averages.
        break;
      }
    }
  }
  for (auto& body : bodies) {
    if (body->supports == 0) continue;
    btRigidBody& bt = *body->bt;
    // Only the part across gravity is slowed; the part along it is put back unchanged.
    const btVector3 velocity = bt.getLinearVelocity();
    const btVector3 normal_part = down * velocity.dot(down);
    btVector3 sliding = velocity - normal_part;
    const float speed = sliding.length();
    if (speed <= 0) continue;
    const float count = static_cast<float>(body->supports);
    // Weight here is an acceleration, so mass drops out and these are changes of speed. With
    // gravity 10, step 0.02, static 0.6 and dynamic 0.4, holding is 0.12 and slowing 0.08. At
    // speed 0.1 a body that began at rest stops, while one already moving keeps a fifth, 0.02.
    const float holding = body->supportStatic / count * weight * dt;
    const float slowing = body->supportDynamic / count * weight * dt;
    if ((body->restingAtStart && speed <= holding) || speed <= slowing) {
      sliding.setZero();
    } else {
      sliding *= 1 - slowing / speed;
    }
    bt.setLinearVelocity(normal_part + sliding);
  }
}

void PhysicsWorld::Impl::AfterStep() {
  constexpr float kRest2 = Rigidbody::kRestSpeed * Rigidbody::kRestSpeed;
  constexpr float kRestAngular2 = Rigidbody::kRestAngularSpeed * Rigidbody::kRestAngularSpeed;
  for (auto& body : bodies) {
    btRigidBody& bt = *body->bt;
    if (!bt.isActive()) continue;
    // Exact zero is what restingAtStart tests in the next step, so slow drift is cut off here.
    if (bt.getLinearVelocity().length2() < kRest2 &&
        bt.getAngularVelocity().length2() < kRestAngular2) {
      bt.setLinearVelocity(btVector3(0, 0, 0));
      bt.setAngularVelocity(btVector3(0, 0, 0));
    }
    Transform& t = body->rigidbody->transform();
    const Pose pose = body->ObjectPose();
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    // What the transform returns after any rounding, so SyncPoses does not take the simulation's
    // own move for one made by code.
    body->written = {t.position(), t.rotation()};
    PlaceAttachedTriggers(*body);
  }
  TrackPairs();
}

// Delivery waits for its own phase, when the step's loops over bodies and colliders are done.
void PhysicsWorld::OnPhase(FramePhase phase) {
  if (phase == FramePhase::FixedStep) {
    impl_->Step();
  } else if (phase == FramePhase::AfterFixedStep) {
    impl_->Deliver();
  }
}

// Takes in changes without stepping, for a caller that needs the world to match the transforms
// now.
void PhysicsWorld::SyncTransforms() {
  impl_->Refresh();
  impl_->SyncPoses();
}

Vector3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}

void PhysicsWorld::SetGravity(Vector3 value) {
  if (!IsFinite(value)) {
    Log::Error("Physics keeps its gravity: the value given is not finite");
    return;
  }
  impl_->gravity = value;
  impl_->world->setGravity(ToBullet(value));
  // Each Bullet body keeps its own gravity, and Bullet's world passes a new one on only to bodies
  // that are awake; this reaches the sleeping ones, without waking them.
  for (auto& body : impl_->bodies) {
    if (body->bt != nullptr) body->bt->setGravity(ToBullet(value));
  }
}

std::size_t PhysicsWorld::bodyCount() const {
  return impl_->bodies.size();
}

std::size_t PhysicsWorld::colliderCount() const {
  return impl_->colliders.size();
}

// A body's state, for Rigidbody.

bool PhysicsWorld::InWorld(const Rigidbody& body) {
  const auto* entry = static_cast<const BodyEntry*>(body.world_entry_);
  return entry != nullptr && entry->bt != nullptr;
}

// This and WriteVelocities use the Bullet body without a test, so InWorld has to be true first.
void PhysicsWorld::ReadVelocities(const Rigidbody& body, Vector3& linear, Vector3& angular) {
  const auto* entry = static_cast<const BodyEntry*>(body.world_entry_);
  linear = FromBullet(entry->bt->getLinearVelocity());
  angular = FromBullet(entry->bt->getAngularVelocity());
}

void PhysicsWorld::WriteVelocities(Rigidbody& body, Vector3 linear, Vector3 angular) {
  auto* entry = static_cast<BodyEntry*>(body.world_entry_);
  Get().impl_->SetBodyVelocities(*entry, linear, angular);
}

void PhysicsWorld::MassChanged(Rigidbody& body) {
  // Mass and inertia come with the shape: the body is built again before the next step.
  if (auto* entry = static_cast<BodyEntry*>(body.world_entry_)) entry->needsBuild = true;
}

void PhysicsWorld::ConstraintsChanged(Rigidbody& body) {
  auto* entry = static_cast<BodyEntry*>(body.world_entry_);
  if (entry == nullptr || entry->bt == nullptr) return;
  Impl& impl = *Get().impl_;
  impl.ApplyFactors(*entry);
  // Setting the velocities again lets the new factors mask them: (3, 4, 0) with FreezePositionX
  // becomes (0, 4, 0).
  impl.SetBodyVelocities(*entry, FromBullet(entry->bt->getLinearVelocity()),
                         FromBullet(entry->bt->getAngularVelocity()));
}

void PhysicsWorld::BodyMoved(Rigidbody& body) {
  auto* entry = static_cast<BodyEntry*>(body.world_entry_);
  // A body not built yet needs nothing here, as BuildBody reads the transform.
  if (entry != nullptr && entry->bt != nullptr) Get().impl_->Teleport(*entry);
}

bool PhysicsWorld::Sleeping(const Rigidbody& body) {
  const auto* entry = static_cast<const BodyEntry*>(body.world_entry_);
  return entry != nullptr && entry->bt != nullptr && !entry->bt->isActive();
}

void PhysicsWorld::SetSleeping(Rigidbody& body, bool sleeping) {
  auto* entry = static_cast<BodyEntry*>(body.world_entry_);
  if (entry == nullptr || entry->bt == nullptr) return;
  if (sleeping) {
    // Cleared first, or the body would go on at its old speed when woken.
    entry->bt->setLinearVelocity(btVector3(0, 0, 0));
    entry->bt->setAngularVelocity(btVector3(0, 0, 0));
    entry->bt->setActivationState(ISLAND_SLEEPING);
  } else {
    entry->bt->activate(true);
  }
}

// Answers from the last refresh: a collider added since then has no body yet, and one moved under
// another body still shows the former one.
Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
  const auto* entry = static_cast<const ColliderEntry*>(collider.world_entry_);
  return entry != nullptr && entry->body != nullptr ? entry->body->rigidbody : nullptr;
}

}  // namespace platform
