/*
 * Rebuilds tokenPockets on each call by casting a sphere from each live token toward each live
 * pocket. Results are grouped by pocket and not sorted by distance.
 */
#include "carrom/shop/auto_pilot_system.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace carrom {

void AutoPilotSystem::findAutoShot(platform::Vector3 /*shotFrom*/) {
  tokenPockets.clear();
  for (const auto& pocketHandle : pocketList) {
    platform::Transform* pocket = pocketHandle.Get();
    if (pocket == nullptr) continue;
    for (const auto& tokenHandle : tokenList) {
      platform::Transform* token = tokenHandle.Get();
      if (token == nullptr) continue;
      const auto* sphere = token->gameObject().GetComponent<platform::SphereCollider>();
      // The radius follows the token's x scale alone: without a sphere collider, a scale of 0.6
      // gives 0.5 * 0.6 = 0.3.
      const float radius = (sphere != nullptr ? sphere->radius() : 0.5f) * token->lossyScale().x;
      const platform::Vector3 direction = (pocket->position() - token->position()).Normalized();
      platform::RaycastHit hit;
      if (!platform::Physics::SphereCast(token->position(), radius, direction, hit, kCastRange))
        continue;
      const platform::Collider* touched = hit.collider.Get();
      // A line counts only if the reported hit is a pocket; a hit on another token drops the pair.
      if (touched == nullptr || !touched->CompareTag("Pocket")) continue;
      tokenPockets.push_back({hit.distance, direction, pocket, token});
    }
  }
}

}  // namespace carrom
