/*
 * Turns a screen position into pointer hits by casting a ray through the camera on the same object
 * and appending one result per collider hit that still exists. Enabling adds it to the event
 * system's raycasters and disabling takes it out again.
 */
#include "platform/physics/physics_raycaster.h"

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace platform {

void PhysicsRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  if (!IsAlive()) return;
  const Camera* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return;
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  const float length = camera->farClipPlane() - camera->nearClipPlane();
  // Written as a negation so that a NaN length stops here as well as a zero or negative one.
  if (!(length > 0)) return;
  for (const RaycastHit& hit : Physics::RaycastAll(ray, length, event_mask_)) {
    Collider* collider = hit.collider.Get();
    if (collider == nullptr) continue;
    RaycastResult result;
    result.gameObject = &collider->gameObject();
    result.module = this;
    result.sortOrderPriority = RaycastResult::kWorldPriority;
    result.distance = hit.distance;
    result.screenPosition = screenPosition;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    results.push_back(std::move(result));
  }
}

void PhysicsRaycaster::OnEnable() {
  EventSystem::current().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
  // Looked up, not demanded: with no UI system there is no list to leave.
  if (UiSystem* ui = UiSystem::Find()) ui->eventSystem().RemoveRaycaster(this);
}

}  // namespace platform
