#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class Collider;
class GameObject;
class RectTransform;
class Rigidbody;
}  // namespace platform

namespace carrom {

class GameManager;
class PocketController;

// One coin of the board: its kind, its home, and what happens when it falls into a pocket (it
// leaves play, slides into the pocket in 0.5 s, flies to a tray in 1.5 s and hides; the queen
// hides at once), when it glides home after a foul or to a stored place on undo, its contact
// sounds and its highlight. The glides move a tenth of the way each frame; a coin counts as on
// the board again only when it arrives.
class CoinController : public platform::Component {
 public:
  int coinIndex = 1;  // its own sound variants, 1 to 19
  int coinType = 0;   // CoinKind
  platform::Vector3 coinPos;
  platform::Vector3 coinScale = platform::Vector3::One();
  platform::Vector3 coinScaleDown = platform::Vector3::One();
  float scaleDownFactor = 1.2f;
  // On the board and in play: from its start until it enters a pocket, and again once it is
  // back home or at its undo place.
  bool isCoinActive = false;
  platform::Handle<PocketController> pt1Pos;
  platform::Handle<PocketController> pt2Pos;
  platform::Handle<PocketController> pt3Pos;
  platform::Handle<PocketController> pt4Pos;
  bool isResettingCoin = false;
  // Tray targets: UI elements whose screen places mark where scored coins fly (the queen's
  // and the lives' are not used).
  platform::Handle<platform::RectTransform> p1_GotoB;
  platform::Handle<platform::RectTransform> p1_GotoW;
  platform::Handle<platform::RectTransform> p1_GotoQ;
  platform::Handle<platform::RectTransform> p2_GotoB;
  platform::Handle<platform::RectTransform> p2_GotoW;
  platform::Handle<platform::RectTransform> p2_GotoQ;
  platform::Handle<platform::RectTransform> challenge_Goto;
  platform::Handle<platform::RectTransform> chellenge_Lives;
  platform::Handle<GameManager> gameManager;
  platform::Vector3 gotoPos;     // tray flight target, world
  platform::Vector3 pocketGoto;  // pocket slide target
  platform::Vector3 extraStrikeGoto;
  platform::AudioClipHandle sfx_puck_hits_edge;
  platform::AudioClipHandle sfx_puck_hits_puck;
  platform::AudioClipHandle sfx_puck_pot;
  platform::AudioClipHandle sfx_striker_hits_puck;
  platform::AudioClipHandle sfx_obstacleHit;
  platform::Handle<platform::AudioSource> audioSource;
  bool isChallengeCoin = false;
  platform::Vector3 challengeCoinPos;
  bool isUndoing = false;
  platform::Vector3 undoLastPos;
  platform::Handle<platform::GameObject> coinHighLight;
  platform::Handle<platform::GameObject> spriteMask;
  platform::Vector3 destinationVector;
  float elapsedTime1 = 0;
  float waitTime1 = 0.5f;
  float elapsedTime2 = 0;
  float waitTime2 = 0.5f;
  bool isTask1 = false;  // sliding into the pocket
  bool isTask2 = false;  // flying to the tray

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  // Back home (or to its challenge place): shown again and gliding there as a trigger.
  void resetCoinToPos();
  // To a stored place (undo): shown again and gliding there as a trigger.
  void undoCoinToPos(float x, float y, float z);
  // One step of the tray flight while it runs (at most one a frame); otherwise nothing.
  void MoveToSpot();

  platform::Rigidbody* body() const;

 private:
  void Pocketed(platform::Collider& pocket);
  void disappearCoin();
  void MoveToSpotWait();
  void StepFlight();
  // One frame of a glide toward target; true on arrival (active and solid again).
  bool Glide(platform::Vector3 target);
  void SetSolid(bool solid);
  void PlayContact(const platform::AudioClipHandle& clip, float speedSquared);

  std::int64_t flight_frame_ = -1;
};

}  // namespace carrom
