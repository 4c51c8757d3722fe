/*
 * Slides a token into the pocket it touches and shrinks it on the way. The trigger callback stops
 * the body and records start, target and scale; Update then moves the token along that path until
 * the time is up.
 */
#include "carrom/shop/token_item.h"

#include <algorithm>

#include "carrom/common/constants.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace carrom {

void TokenItem::OnTriggerEnter(platform::Collider& other) {
  // A glide under way ignores further pocket contacts, which would otherwise restart it from the
  // middle.
  if (gliding_ || !other.CompareTag("PocketTrigger")) return;
  if (auto* body = gameObject().GetComponent<platform::Rigidbody>()) body->SetVelocity({});
  if (auto* collider = gameObject().GetComponent<platform::Collider>())
    collider->SetIsTrigger(true);
  gliding_ = true;
  elapsed_ = 0;
  fromPosition_ = transform().position();
  toPosition_ = other.transform().position();
  fromScale_ = transform().localScale();
}

void TokenItem::Update() {
  if (!gliding_) return;
  elapsed_ += platform::Time::deltaTime();
  // Capped at 1 so a long frame cannot carry the token past the pocket.
  const float t = std::min(1.0f, elapsed_ / Constants::COIN_POCKET_TIME);
  transform().SetPosition(platform::Vector3::Lerp(fromPosition_, toPosition_, t));
  // Shrinks evenly to 1/1.2 of the starting size: about 0.917 at t = 0.5 and 0.833 at t = 1.
  transform().SetLocalScale(fromScale_ * (1.0f - t + t / 1.2f));
  if (t >= 1) {
    transform().SetPosition(toPosition_);
    gliding_ = false;
  }
}

}  // namespace carrom
