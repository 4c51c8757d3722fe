/*
 * Feeds the striker's physics contacts into state that other objects hold: isStrikerBlocked on the
 * striker controller and isStrikerPotted on the game manager. The controller's isStrikerRested
 * decides which contacts count: coins matter while the striker rests, pockets while it moves.
 * Pocketed only arms the slide by setting a target, a zeroed timer and a flag, and Update then
 * advances it frame by frame. Start must have run first, since the slide shrinks from the scale
 * recorded there.
 */
#include "carrom/striker/striker_trigger_controller.h"

#include <string>

#include "carrom/common/carrom_sound.h"
#include "carrom/match/game_manager.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace carrom {

void StrikerTriggerController::Start() {
  if (!capsuleCollider) capsuleCollider = GetComponent<platform::CapsuleCollider>();
  if (!gameManager) {
    if (platform::GameObject* referee = platform::GameObject::Find("GameManager")) {
      gameManager = referee->GetComponent<GameManager>();
    }
  }
  originalScale = transform().localScale();
  // With the default factor of 1.2, a scale of 1 shrinks to about 0.83.
  originalScaleDown = originalScale / origScaleFactor;
  waitTime = 0.5f;
  sfx_puck_hits_edge = LoadClip("Sounds/sfx_puck_hits_edge_20");
  sfx_puck_pot = LoadClip("Sounds/sfx_foul");
  sfx_obstacleHit = LoadClip("Sounds/obstacle");
  audioSource = AddSoundSource(gameObject());
}

void StrikerTriggerController::Update() {
  const StrikerController* striker = strikerController.Get();
  platform::Rigidbody* body = GetComponent<platform::Rigidbody>();
  if (striker != nullptr && striker->isStrikerRested) {
    // As a trigger the resting striker overlaps coins instead of pushing them, so the trigger
    // callbacks can report a coin on its spot.
    if (platform::CapsuleCollider* collider = capsuleCollider.Get()) collider->SetIsTrigger(true);
  } else if (body != nullptr) {
    const float speedSquared = body->velocity().SqrMagnitude();
    // The turn per frame grows with the square of the speed: at speed 3 it is 9 / 3 = 3 about the
    // y axis, and at speed 0.1 or less there is none.
    if (speedSquared > 0.01f) transform().Rotate({0, speedSquared / 3, 0});
  }
  if (TaskMoveToSpotWait) MoveToSpotWait();
}

void StrikerTriggerController::MoveToSpotWait() {
  elapsedTime += platform::Time::deltaTime();
  const float t = platform::Mathf::Clamp01(elapsedTime / waitTime);
  platform::Transform& own = transform();
  // Position blends from where the striker is now, scale from a fixed start, so the position runs
  // ahead. After two frames of 0.1 s, t was 0.2 and then 0.4: 0.8 x 0.6 = 48% of the way is left,
  // while the scale is 40% through its change.
  own.SetPosition(platform::Vector3::Lerp(own.position(), pocketGoto, t));
  own.SetLocalScale(platform::Vector3::Lerp(originalScale, originalScaleDown, t));
  if (elapsedTime < waitTime) return;
  own.SetPosition(pocketGoto);
  own.SetLocalScale(originalScaleDown);
  TaskMoveToSpotWait = false;
}

void StrikerTriggerController::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.collider == nullptr) return;
  const float speedSquared = collision.velocity.SqrMagnitude();
  if (collision.collider->CompareTag("Boundary")) {
    // Volume follows the square of the speed: 5 gives 0.25 and 10 gives 1.
    PlayOneShotAudio(audioSource.Get(), sfx_puck_hits_edge, speedSquared / 100);
  } else if (collision.collider->CompareTag("Obstacle")) {
    PlayOneShotAudio(audioSource.Get(), sfx_obstacleHit, speedSquared / 100);
  }
}

void StrikerTriggerController::OnTriggerEnter(platform::Collider& other) {
  if (other.CompareTag("Coin")) {
    CoinOverSpot(false);
  } else if (other.CompareTag("PocketTrigger")) {
    const StrikerController* striker = strikerController.Get();
    if (striker != nullptr && !striker->isStrikerRested) Pocketed(other);
  }
}

void StrikerTriggerController::OnTriggerStay(platform::Collider& other) {
  if (other.CompareTag("Coin")) CoinOverSpot(true);
}

void StrikerTriggerController::OnTriggerExit(platform::Collider& other) {
  if (!other.CompareTag("Coin")) return;
  // Clears the block even if another coin still overlaps; that coin's next OnTriggerStay sets it
  // again while the striker rests.
  if (StrikerController* striker = strikerController.Get()) striker->isStrikerBlocked = false;
  ShowBlockedMarker(false);
}

void StrikerTriggerController::CoinOverSpot(bool staying) {
  StrikerController* striker = strikerController.Get();
  if (striker == nullptr || !striker->isStrikerRested) return;
  striker->isStrikerBlocked = true;
  // The first contact blocks the shot at once, but the marker waits for a contact that lasts.
  if (!staying) return;
  const StrikerBaseMover* mover = striker->strikerBaseMover.Get();
  const bool sliderLive = mover != nullptr && mover->isSliderShown();
  if (sliderLive && !striker->isControllerAI) ShowBlockedMarker(true);
}

void StrikerTriggerController::ShowBlockedMarker(bool shown) {
  if (platform::GameObject* marker = strikerBlocked.Get()) marker->SetActive(shown);
}

void StrikerTriggerController::Pocketed(platform::Collider& pocket) {
  PlayOneShotAudio(audioSource.Get(), sfx_puck_pot, 1);
  // Stops the body so that its leftover speed does not pull against the slide.
  if (platform::Rigidbody* body = GetComponent<platform::Rigidbody>()) body->SetVelocity({});
  if (GameManager* referee = gameManager.Get()) referee->isStrikerPotted = true;
  const std::string& name = pocket.gameObject().name();
  const platform::Handle<platform::Transform>* spots[] = {&pt1Pos, &pt2Pos, &pt3Pos, &pt4Pos};
  for (int i = 0; i < 4; ++i) {
    // Pocket names count from 1 and the array from 0, so "PT3" picks spots[2], which is pt3Pos.
    // With no match or no live spot, pocketGoto keeps its earlier value.
    if (name != "PT" + std::to_string(i + 1)) continue;
    if (platform::Transform* spot = spots[i]->Get()) pocketGoto = spot->position();
  }
  // Without this reset a second pot would start with t already at 1 and jump straight to the
  // pocket.
  elapsedTime = 0;
  TaskMoveToSpotWait = true;
}

}  // namespace carrom
