// Rays and shape casts through the world, and the Physics facade.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

// A collider the query may report: alive (it leaves the world the moment it is destroyed), in
// an active object, on a layer of the mask.
const ColliderEntry* Reportable(const btCollisionObject* object, int child, int layerMask) {
  const ColliderEntry* entry = ResolveEntry(object, child);
  if (entry == nullptr || !entry->collider->IsAlive()) return nullptr;
  const GameObject& owner = entry->collider->gameObject();
  if (!owner.IsAlive() || !owner.activeInHierarchy()) return nullptr;
  const int layer = owner.layer();
  if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return nullptr;
  return entry;
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr ? info->m_triangleIndex : -1;
}

struct Found {
  const ColliderEntry* entry = nullptr;
  float fraction = 1;
  btVector3 point;
  btVector3 normal;
};

// Every hit of a ray, one per collider part. A ray that starts inside a shape does not report
// it (Bullet's rule).
class RayHits final : public btCollisionWorld::RayResultCallback {
 public:
  RayHits(btVector3 from, btVector3 to, int layerMask, bool all)
      : from_(from), to_(to), layer_mask_(layerMask), all_(all) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    const ColliderEntry* entry =
        Reportable(result.m_collisionObject, ChildIndex(result.m_localShapeInfo), layer_mask_);
    if (entry == nullptr) return m_closestHitFraction;
    Found found;
    found.entry = entry;
    found.fraction = result.m_hitFraction;
    found.point = from_.lerp(to_, result.m_hitFraction);
    found.normal = normalInWorld ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() *
                                       result.m_hitNormalLocal;
    m_collisionObject = result.m_collisionObject;
    if (all_) {
      hits.push_back(found);
      return m_closestHitFraction;
    }
    hits.assign(1, found);
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }

  std::vector<Found> hits;

 private:
  btVector3 from_, to_;
  int layer_mask_;
  bool all_;
};

// The first hit of a moving shape. A shape it overlaps where it starts comes back at fraction 0
// when the cast moves into it; it is skipped, so the cast passes out of it.
class SweepHit final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepHit(int layerMask) : layer_mask_(layerMask) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    if (result.m_hitFraction <= 0) return m_closestHitFraction;
    const ColliderEntry* entry =
        Reportable(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo), layer_mask_);
    if (entry == nullptr) return m_closestHitFraction;
    found.entry = entry;
    found.fraction = result.m_hitFraction;
    found.point = result.m_hitPointLocal;
    found.normal = normalInWorld ? result.m_hitNormalLocal
                                 : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                       result.m_hitNormalLocal;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }

  Found found;

 private:
  int layer_mask_;
};

// How far a cast can meet anything: past every object's bounds there is nothing. Bullet needs
// finite ends, and a short cast keeps its fractions precise.
float Reach(btBroadphaseInterface& broadphase, Vector3 from, float radius) {
  btVector3 low, high;
  broadphase.getBroadphaseAabb(low, high);
  float farthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 point((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
    farthest = std::max(farthest, (point - ToBullet(from)).length());
  }
  return farthest + radius + 1;
}

RaycastHit ToHit(const Found& found, float length) {
  RaycastHit hit;
  hit.collider = found.entry->collider;
  hit.point = FromBullet(found.point);
  hit.normal = FromBullet(found.normal).Normalized();
  hit.distance = found.fraction * length;
  return hit;
}

bool Usable(const PhysicsWorld::Cast& cast) {
  if (!IsFinite(cast.from) || !IsFinite(cast.from2) || !IsFinite(cast.direction)) return false;
  if (std::isnan(cast.maxDistance) || cast.maxDistance <= 0) return false;
  if (cast.shape != PhysicsWorld::CastShape::Ray &&
      !(cast.radius > 0 && std::isfinite(cast.radius)))
    return false;
  return cast.direction.SqrMagnitude() > 1e-12f;
}

// The rotation that turns +Y onto a unit direction.
btQuaternion UpTo(const btVector3& axis) {
  const btVector3 up(0, 1, 0);
  const btScalar along = up.dot(axis);
  if (along > 1 - 1e-6f) return btQuaternion::getIdentity();
  if (along < -1 + 1e-6f) return btQuaternion(btVector3(1, 0, 0), SIMD_PI);
  return btQuaternion(up.cross(axis).normalized(), std::acos(std::clamp(along, -1.0f, 1.0f)));
}

}  // namespace

bool PhysicsWorld::CastFirst(const Cast& cast, RaycastHit& hit) {
  hit = {};
  if (!Usable(cast)) return false;
  impl_->Refresh();
  const Vector3 direction = cast.direction.Normalized();
  const Vector3 start =
      cast.shape == CastShape::Capsule ? (cast.from + cast.from2) * 0.5f : cast.from;
  const float extra = cast.shape == CastShape::Capsule
                          ? cast.radius + Vector3::Distance(cast.from, cast.from2) / 2
                          : cast.radius;
  const float length = std::min(cast.maxDistance, Reach(*impl_->broadphase, start, extra));
  const btVector3 from = ToBullet(start);
  const btVector3 to = ToBullet(start + direction * length);
  if (cast.shape == CastShape::Ray) {
    RayHits hits(from, to, cast.layerMask, false);
    impl_->world->rayTest(from, to, hits);
    if (hits.hits.empty()) return false;
    hit = ToHit(hits.hits.front(), length);
    return true;
  }
  SweepHit sweep(cast.layerMask);
  btTransform from_pose(btQuaternion::getIdentity(), from);
  btTransform to_pose(btQuaternion::getIdentity(), to);
  if (cast.shape == CastShape::Sphere) {
    btSphereShape sphere(cast.radius);
    impl_->world->convexSweepTest(&sphere, from_pose, to_pose, sweep);
  } else {
    const btVector3 axis = ToBullet(cast.from2 - cast.from);
    const float cylinder = axis.length();
    if (cylinder < 1e-6f) {
      btSphereShape sphere(cast.radius);
      impl_->world->convexSweepTest(&sphere, from_pose, to_pose, sweep);
    } else {
      btCapsuleShape capsule(cast.radius, cylinder);
      const btQuaternion turn = UpTo(axis / cylinder);
      from_pose.setRotation(turn);
      to_pose.setRotation(turn);
      impl_->world->convexSweepTest(&capsule, from_pose, to_pose, sweep);
    }
  }
  if (sweep.found.entry == nullptr) return false;
  hit = ToHit(sweep.found, length);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> result;
  if (!Usable({CastShape::Ray, ray.origin, ray.origin, 0, ray.direction, maxDistance, layerMask})) {
    return result;
  }
  impl_->Refresh();
  const Vector3 direction = ray.direction.Normalized();
  const float length = std::min(maxDistance, Reach(*impl_->broadphase, ray.origin, 0));
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.origin + direction * length);
  RayHits hits(from, to, layerMask, true);
  impl_->world->rayTest(from, to, hits);
  std::stable_sort(hits.hits.begin(), hits.hits.end(),
                   [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
  for (const Found& found : hits.hits)
    result.push_back(ToHit(found, length));
  return result;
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
  return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask);
}

void Physics::SyncTransforms() {
  PhysicsWorld::Get().SyncTransforms();
}

}  // namespace platform
