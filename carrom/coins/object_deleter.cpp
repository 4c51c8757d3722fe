/*
 * Destroys the game object of whatever touches the zone, by solid collision or as a trigger,
 * without looking at its tag.
 */
#include "carrom/coins/object_deleter.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace carrom {

void ObjectDeleter::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.collider != nullptr) platform::Destroy(&collision.gameObject());
}

void ObjectDeleter::OnTriggerEnter(platform::Collider& other) {
  platform::Destroy(&other.gameObject());
}

}  // namespace carrom
