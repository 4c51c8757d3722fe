#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class CapsuleCollider;
class Collider;
class GameObject;
class Transform;
}  // namespace platform

namespace carrom {

class GameManager;
class StrikerController;

// The striker body's contacts: a coin over the resting striker's spot blocks it, wall and
// obstacle hits sound, a moving striker that falls into a pocket slides to the pocket's spot and
// shrinks in 0.5 s; it also spins the moving body and keeps the resting one a trigger.
class StrikerTriggerController : public platform::Component {
 public:
  platform::Handle<StrikerController> strikerController;
  platform::Handle<platform::CapsuleCollider> capsuleCollider;
  platform::Vector3 originalScale = platform::Vector3::One();
  float origScaleFactor = 1.2f;
  platform::Vector3 originalScaleDown = platform::Vector3::One();
  platform::AudioClipHandle sfx_puck_hits_edge;
  platform::AudioClipHandle sfx_puck_pot;
  platform::AudioClipHandle sfx_obstacleHit;
  platform::Handle<platform::Transform> pt1Pos;
  platform::Handle<platform::Transform> pt2Pos;
  platform::Handle<platform::Transform> pt3Pos;
  platform::Handle<platform::Transform> pt4Pos;
  float elapsedTime = 0;
  float waitTime = 0.5f;
  bool TaskMoveToSpotWait = false;
  platform::Vector3 pocketGoto;
  platform::Handle<platform::AudioSource> audioSource;
  platform::Handle<GameManager> gameManager;
  platform::Handle<platform::GameObject> strikerBlocked;  // the blocked marker

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void Pocketed(platform::Collider& pocket);
  void MoveToSpotWait();
  void CoinOverSpot(bool staying);
  void ShowBlockedMarker(bool shown);
};

}  // namespace carrom
