#pragma once

#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision.h"

namespace platform {

// Queries and settings of the current engine's physics world (PhysicsWorld).
//
// A cast reports the first collider it meets within its length: the collider, the point on its
// surface, the normal there and the distance travelled. Triggers are reported like solid
// colliders; a collider that overlaps the ray's or the shape's start is skipped (a cast from
// inside a collider passes out of it). A layer mask selects the objects' layers; without one
// every layer but NoCast is seen. Queries see the world as the last fixed step left it, with
// the bodies code placed since through Rigidbody; SyncTransforms takes in every transform that
// code moved.
class Physics {
 public:
  // Objects on this layer (touch colliders, the game's own spots and surfaces) are skipped by
  // the casts that pass no mask. Layers are GameObject::layer(), 0 to 31.
  static constexpr int kNoCastLayer = 2;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultCastLayers = ~(1 << kNoCastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // (0, -9.81, 0) unless set.
  static Vector3 gravity();
  static void SetGravity(Vector3 value);

  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultCastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultCastLayers);
  // A sphere of radius moved from origin along direction.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultCastLayers);
  // A capsule whose caps are centred on point1 and point2 (its bottom and top points).
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance = kInfinity,
                          int layerMask = kDefaultCastLayers);
  // Every collider along the ray, nearest first (the pointer's raycaster).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultCastLayers);

  static void SyncTransforms();
};

}  // namespace platform
