// Rays and shape casts through the world, and the Physics facade.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/sweep.h"

namespace platform {

using namespace physics_detail;

namespace {

// A collider the query may report: alive (it leaves the world the moment it is destroyed), in
// an active object, on a layer of the mask.
bool Reportable(const ColliderEntry& entry, int layerMask) {
  if (!entry.collider->IsAlive()) return false;
  const GameObject& owner = entry.collider->gameObject();
  if (!owner.IsAlive() || !owner.activeInHierarchy()) return false;
  const int layer = owner.layer();
  // The range test comes first because shifting by a negative count or by more than 31 is
  // undefined. With the default mask, layer 2 gives the bit 4, which is the one bit cleared, so
  // the collider is refused.
  return layer >= 0 && layer <= 31 && (layerMask & (1 << layer)) != 0;
}

// Points into the world's own entries, so it is good only within one Walk, which turns it into a
// RaycastHit before returning.
struct Found {
  const ColliderEntry* entry = nullptr;
  sweep::Hit hit;
};

// Walks what the broadphase finds along the cast and tests each collider exactly. A collider
// the cast overlaps where it starts is skipped, so a cast from inside one passes out of it.
class CastWalk final : public btBroadphaseRayCallback {
 public:
  CastWalk(const sweep::Shape& moving, Vector3 direction, float length, int layerMask, bool all)
      : moving_(moving), direction_(direction), length_(length), layer_mask_(layerMask), all_(all) {
    AimAlong(*this, direction, length);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == nullptr || proxy->m_collisionFilterGroup == 0) return true;
    // The user index says which type the user pointer holds, so it must be read before the cast. A
    // collider object stands for one collider, a body object for all the solid colliders of that
    // body.
    if (object->getUserIndex() == kColliderObject) {
      Test(*static_cast<const ColliderEntry*>(object->getUserPointer()),
           object->getWorldTransform());
    } else if (object->getUserIndex() == kBodyObject) {
      const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
      for (const ColliderEntry* solid : body->solids) {
        // A single solid collider lends the body its own shape, so the body's transform is already
        // the collider's. With several, each has a pose within the compound: an unrotated body at
        // x = 10 with a child at x = 2 is tested at x = 12.
        Test(*solid, body->solids.size() == 1
                         ? object->getWorldTransform()
                         : object->getWorldTransform() * ToBullet(solid->pose));
      }
    }
    return true;
  }

  std::vector<Found> found;

 private:
  void Test(const ColliderEntry& entry, const btTransform& pose) {
    if (!Reportable(entry, layer_mask_)) return;
    // When only the nearest hit is wanted, each hit shortens the sweeps after it: once something
    // is met at 5, later colliders are tried only up to 5. This is why a new hit can replace the
    // old one without comparing distances.
    const float limit = all_ || found.empty() ? length_ : found.front().hit.distance;
    const auto hit = sweep::Cast(moving_, direction_, limit, WorldShape(entry, pose));
    if (!hit.has_value() || hit->distance <= 0) return;
    if (all_) {
      found.push_back({&entry, *hit});
    } else {
      found.assign(1, {&entry, *hit});
    }
  }

  sweep::Shape moving_;
  Vector3 direction_;
  float length_;
  int layer_mask_;
  bool all_;
};

// How far a cast can meet anything: past every object's bounds there is nothing. A finite,
// short cast keeps its arithmetic precise.
float Reach(btBroadphaseInterface& broadphase, Vector3 from, float radius) {
  // Measures to the farthest corner of the box around everything in the broadphase, then adds the
  // shape's own size and 1 to spare. With that corner 10 away and a radius of 0.5 the result is
  // 11.5, which is what makes an endless cast finite.
  btVector3 low, high;
  broadphase.getBroadphaseAabb(low, high);
  float farthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner choose low or high on x, y and z: corner 5 takes high x, low y and
    // high z.
    const btVector3 point((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
    farthest = std::max(farthest, (point - ToBullet(from)).length());
  }
  return farthest + radius + 1;
}

// A cast that fails here finds nothing instead of raising an error. An infinite maxDistance
// passes, but zero, a negative or NaN does not. A ray carries radius 0 and is exempt from the
// radius test; a sphere or capsule needs a positive one. A direction no longer than a millionth is
// too short to normalize.
bool Usable(const PhysicsWorld::Cast& cast) {
  if (!IsFinite(cast.from) || !IsFinite(cast.from2) || !IsFinite(cast.direction)) return false;
  if (std::isnan(cast.maxDistance) || cast.maxDistance <= 0) return false;
  if (cast.shape != PhysicsWorld::CastShape::Ray &&
      !(cast.radius > 0 && std::isfinite(cast.radius))) {
    return false;
  }
  return cast.direction.SqrMagnitude() > 1e-12f;
}

RaycastHit ToHit(const Found& found) {
  RaycastHit hit;
  hit.collider = found.entry->collider;
  hit.point = found.hit.point;
  hit.normal = found.hit.normal;
  hit.distance = found.hit.distance;
  return hit;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::Walk(const Cast& cast, bool all) {
  std::vector<RaycastHit> hits;
  if (!Usable(cast)) return hits;
  // Colliders that joined or left since the last step must be taken in before the broadphase is
  // read. Transforms that code moved are not taken in here.
  RefreshMembers();
  // Distances are in world units whatever the direction's length: direction (0, 0, 5) with
  // maxDistance 2 still reaches only 2.
  const Vector3 direction = cast.direction.Normalized();
  sweep::Shape moving;
  Vector3 center = cast.from;
  Vector3 extent{cast.radius, cast.radius, cast.radius};
  switch (cast.shape) {
    case CastShape::Ray:
      // A ray is swept as a sphere of radius 0, so all three kinds of cast share the same path.
      moving = sweep::Shape::Sphere(cast.from, 0);
      break;
    case CastShape::Sphere:
      moving = sweep::Shape::Sphere(cast.from, cast.radius);
      break;
    case CastShape::Capsule: {
      moving = sweep::Shape::Capsule(cast.from, cast.from2, cast.radius);
      center = (cast.from + cast.from2) * 0.5f;
      // The broadphase walk follows the capsule's middle, so its box must reach from there past
      // both caps. Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give centre (0, 1, 0) and extent
      // (0.5, 1.5, 0.5).
      const Vector3 half = (cast.from2 - cast.from) * 0.5f;
      extent += {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
      break;
    }
  }
  const float length = std::min(cast.maxDistance, Reach(*broadphase, center, extent.Magnitude()));
  CastWalk walk(moving, direction, length, cast.layerMask, all);
  broadphase->rayTest(ToBullet(center), ToBullet(center + direction * length), walk,
                      ToBullet(-extent), ToBullet(extent));
  // The broadphase does not hand objects over in order of distance, so the hits are sorted here;
  // equal distances keep the order in which they were found.
  std::stable_sort(walk.found.begin(), walk.found.end(),
                   [](const Found& a, const Found& b) { return a.hit.distance < b.hit.distance; });
  for (const Found& found : walk.found)
    hits.push_back(ToHit(found));
  return hits;
}

bool PhysicsWorld::CastFirst(const Cast& cast, RaycastHit& hit) {
  // Cleared before the walk, so after a miss the caller does not read an earlier cast's collider.
  hit = {};
  std::vector<RaycastHit> hits = impl_->Walk(cast, false);
  if (hits.empty()) return false;
  hit = std::move(hits.front());
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  // The origin fills both points because Usable checks the second one too, even for a ray.
  return impl_->Walk(
      {CastShape::Ray, ray.origin, ray.origin, 0, ray.direction, maxDistance, layerMask}, true);
}

// The facade.

Vector3 Physics::gravity() {
  return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vector3 value) {
  PhysicsWorld::Get().SetGravity(value);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return PhysicsWorld::Get().CastFirst(
      {PhysicsWorld::CastShape::Ray, origin, origin, 0, direction, maxDistance, layerMask}, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
  // A radius of 0 or less is refused and returns false; it does not fall back to a ray.
  return PhysicsWorld::Get().CastFirst(
      {PhysicsWorld::CastShape::Sphere, origin, origin, radius, direction, maxDistance, layerMask},
      hit);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance, int layerMask) {
  return PhysicsWorld::Get().CastFirst(
      {PhysicsWorld::CastShape::Capsule, point1, point2, radius, direction, maxDistance, layerMask},
      hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  // Unlike the casts above, a miss or an unusable ray shows only as an empty list.
  return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask);
}

void Physics::SyncTransforms() {
  PhysicsWorld::Get().SyncTransforms();
}

}  // namespace platform
