// Continuous motion: no body passes through a wall or another body, however fast it goes.
//
// Each step a body moves by its velocity. One that would first touch a still solid collider on
// the way stops there (its velocity kept: it bounces in the next step). Bodies that would meet
// each other stop together, where they meet, measured by how they move against each other; and
// bodies that touch, or that are to meet, move as one group, each by the same share of its own
// motion, so that stopping one never lets another run into it. (Bullet's own sweep measures a
// body against where the others stood before they moved, which holds a coin back behind one
// running just ahead of it until the one behind runs into it.)
#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

// Passes over the pairs until no group changes; a few settle every board seen.
constexpr int kMaxPasses = 4;

struct ObjectPair {
  const btCollisionObject* first;
  const btCollisionObject* second;
  bool operator==(const ObjectPair&) const = default;
};
struct ObjectPairHash {
  std::size_t operator()(const ObjectPair& pair) const {
    return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
  }
};
ObjectPair Ordered(const btCollisionObject* a, const btCollisionObject* b) {
  return a < b ? ObjectPair{a, b} : ObjectPair{b, a};
}

float BoundingRadius(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return shape.radius;
    case ColliderShape::Kind::Capsule:
      return std::max(shape.radius, shape.height / 2);
    case ColliderShape::Kind::Box:
      return shape.halfExtents.Magnitude();
  }
  return shape.radius;
}

// A body in the world this step: it moves by `displacement` (none while it sleeps).
struct Participant {
  btRigidBody* bt = nullptr;
  const ColliderEntry* solid = nullptr;  // its one solid collider; null: it only moves
  bool moves = false;
  btTransform predicted;
  Vector3 displacement;
  Vector3 center;
  float bound = 0;
  float threshold2 = 0;  // a motion below this, discrete contacts handle
  sweep::Shape shape;    // where it starts, as it sweeps
};

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 along) {
  const float length2 = along.SqrMagnitude();
  const float t =
      length2 > 0 ? std::clamp(Vector3::Dot(point - from, along) / length2, 0.0f, 1.0f) : 0.0f;
  return Vector3::Distance(point, from + along * t);
}

// The share of `along` a participant travels before it touches the other, still, one; 1 when
// it does not (or already touches it).
float MeetingShare(const Participant& mover, Vector3 along, const sweep::Shape& other,
                   Vector3 otherCenter, float otherBound) {
  const float length = along.Magnitude();
  if (length <= 0) return 1;
  if (DistanceToSegment(otherCenter, mover.center, along) > mover.bound + otherBound) return 1;
  const auto hit = sweep::Cast(mover.shape, along / length, length, other);
  if (!hit.has_value() || hit->distance <= 0) return 1;
  return std::min(1.0f, hit->distance / length);
}

// The still solid colliders the broadphase finds along a body's path.
class StillAlongPath final : public btBroadphaseRayCallback {
 public:
  StillAlongPath(Vector3 direction, float length) { AimAlong(*this, direction, length); }
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == nullptr || object->getUserIndex() != kColliderObject) return true;
    const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
    if (entry->body == nullptr && !entry->trigger) found.push_back(object);
    return true;
  }
  std::vector<const btCollisionObject*> found;
};

}  // namespace

void PhysicsWorld::Impl::Integrate(btAlignedObjectArray<btRigidBody*>& inWorld, float dt) {
  // What touches already, the solver keeps apart.
  std::unordered_set<ObjectPair, ObjectPairHash> touching;
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      if (manifold->getContactPoint(p).getDistance() <= kContactMargin) {
        touching.insert(Ordered(manifold->getBody0(), manifold->getBody1()));
        break;
      }
    }
  }

  std::vector<Participant> all;
  for (int i = 0; i < inWorld.size(); ++i) {
    btRigidBody* body = inWorld[i];
    body->setHitFraction(1);
    if (body->isStaticOrKinematicObject()) continue;
    Participant p;
    p.bt = body;
    const btTransform& start = body->getWorldTransform();
    p.center = FromBullet(start.getOrigin());
    if (body->getUserIndex() == kBodyObject) {
      const auto* entry = static_cast<const BodyEntry*>(body->getUserPointer());
      if (entry->solids.size() == 1) p.solid = entry->solids.front();
    }
    p.moves = body->isActive();
    if (p.moves) {
      body->predictIntegratedTransform(dt, p.predicted);
      p.displacement = FromBullet(p.predicted.getOrigin() - start.getOrigin());
    }
    if (p.solid != nullptr) {
      p.bound = BoundingRadius(p.solid->shape);
      p.threshold2 = body->getCcdSquareMotionThreshold();
      p.shape = WorldShape(*p.solid, start);
      if (p.solid->shape.kind == ColliderShape::Kind::Box) {
        // Casts do not move boxes: it sweeps its largest inner sphere.
        const Vector3 half = p.solid->shape.halfExtents;
        p.shape = sweep::Shape::Sphere(p.center, std::min({half.x, half.y, half.z}));
      }
    }
    all.push_back(p);
  }

  // Groups, each moving by one share of its members' motions.
  std::vector<int> parent(all.size());
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<float> share(all.size(), 1.0f);
  auto root = [&parent](int i) {
    while (parent[i] != i)
      i = parent[i] = parent[parent[i]];
    return i;
  };
  auto join = [&](int i, int j) {
    const int a = root(i);
    const int b = root(j);
    if (a == b) return a;
    parent[a] = b;
    share[b] = std::min(share[a], share[b]);
    return b;
  };

  // The walls and other still colliders on each fast body's path.
  for (std::size_t i = 0; i < all.size(); ++i) {
    Participant& p = all[i];
    if (p.solid == nullptr || !p.moves || p.displacement.SqrMagnitude() <= p.threshold2) continue;
    const float length = p.displacement.Magnitude();
    StillAlongPath path(p.displacement / length, length);
    const btVector3 bound(p.bound, p.bound, p.bound);
    broadphase->rayTest(ToBullet(p.center), p.predicted.getOrigin(), path, -bound, bound);
    for (const btCollisionObject* object : path.found) {
      if (touching.contains(Ordered(p.bt, object))) continue;
      const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
      const float reach = BoundingRadius(entry->shape);
      share[i] = std::min(
          share[i], MeetingShare(p, p.displacement, WorldShape(*entry, object->getWorldTransform()),
                                 FromBullet(object->getWorldTransform().getOrigin()), reach));
    }
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (touching.contains(Ordered(all[i].bt, all[j].bt))) {
        join(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }

  // Bodies that are to meet stop together where they meet.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool changed = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Participant& a = all[i];
      if (a.solid == nullptr) continue;
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const Participant& b = all[j];
        if (b.solid == nullptr || (!a.moves && !b.moves)) continue;
        if (touching.contains(Ordered(a.bt, b.bt))) continue;
        const int ra = root(static_cast<int>(i));
        const int rb = root(static_cast<int>(j));
        const Vector3 along = a.displacement * share[ra] - b.displacement * share[rb];
        if (along.SqrMagnitude() <= std::min(a.threshold2, b.threshold2)) continue;
        if (MeetingShare(a, along, b.shape, b.center, b.bound) >= 1) continue;
        const int group = join(static_cast<int>(i), static_cast<int>(j));
        const Vector3 together = (a.displacement - b.displacement) * share[group];
        share[group] *= MeetingShare(a, together, b.shape, b.center, b.bound);
        changed = true;
      }
    }
    if (!changed) break;
  }

  for (std::size_t i = 0; i < all.size(); ++i) {
    Participant& p = all[i];
    if (!p.moves) continue;
    const float fraction = share[root(static_cast<int>(i))];
    if (fraction < 1) {
      p.bt->setHitFraction(fraction);
      p.bt->predictIntegratedTransform(dt * fraction, p.predicted);
    }
    p.bt->proceedToTransform(p.predicted);
  }
}

}  // namespace platform
