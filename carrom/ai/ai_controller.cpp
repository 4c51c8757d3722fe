/*
 * Keeps one flag current from trigger and collision callbacks: a collider tagged Coin sets
 * isBlocked on entering and clears it on leaving; other tags change nothing. ScanFromSpots in
 * striker_ai.cpp skips a spot whose flag is set, and isHOPWorkingPhase3 clears the flags after the
 * scan.
 */
#include "carrom/ai/ai_controller.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace carrom {

void Ai_Controller::Start() {
  if (!targetObj) {
    if (platform::Transform* target = transform().Find("AI_target")) {
      targetObj = &target->gameObject();
    }
  }
}

void Ai_Controller::OnTriggerEnter(platform::Collider& other) {
  if (other.CompareTag("Coin")) isBlocked = true;
}

void Ai_Controller::OnTriggerExit(platform::Collider& other) {
  if (other.CompareTag("Coin")) isBlocked = false;
}

void Ai_Controller::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.collider != nullptr && collision.collider->CompareTag("Coin")) isBlocked = true;
}

void Ai_Controller::OnCollisionExit(const platform::Collision& collision) {
  if (collision.collider != nullptr && collision.collider->CompareTag("Coin")) isBlocked = false;
}

}  // namespace carrom
