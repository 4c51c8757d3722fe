#pragma once

#include <vector>

#include "carrom/ai/ai_shot.h"
#include "carrom/common/carrom_enums.h"
#include "carrom/striker/thrust_rules.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace platform {
class AudioSource;
class Camera;
class GameObject;
class Image;
class Rigidbody;
}  // namespace platform

namespace carrom {

class GameManager;
class GuideSystem;
class StrikerBaseMover;

// One player's striker: the controller object (this component, its touch collider on the
// NoCast layer, its slider, the power ring and glows) and the body (visualObject: a rigid body
// with a collider, the contact handler and the striker's picture). A drag pulled back from the
// striker aims it and sets the power; the release applies one force; the settling probe and
// the rest test decide when the shot has ended and hand the turn to the referee.
//
// Input is taken only while the match runs, the striker rests unblocked, it is its owner's turn
// (thisPlayer is the player on turn), a person plays it and the turn clock has not run out.
class StrikerController : public platform::Component,
                          public platform::PointerDownHandler,
                          public platform::PointerUpHandler {
 public:
  // Drag tuning.
  float step = 360;
  float minDist = 0.3f;
  float maxDist = 1.5f;
  float minScale = 0.9f;
  int scaleMultiplyer = 4;
  float maxScaleFactor = 2.5f;
  float scaleCancelCheck = 1;  // not read
  float minScaleValue = 0.5f;  // not read
  int thrustMultiplyer = 3000;

  platform::Handle<platform::GameObject> visualObject;
  platform::Handle<platform::GameObject> powerCircleObject;
  platform::Handle<platform::GameObject> glowCircleObject;
  platform::Handle<platform::Image> powerCircleImg;
  platform::Handle<platform::GameObject> strikerBlockedGlowObject;

  bool isMouseDown = false;
  platform::Vector3 mouseDownPos;
  float thrust = 0;

  bool isControllerAI = false;

  platform::Vector3 strikerBasePos;
  platform::Quaternion strikerBaseRot;
  platform::Vector3 strikerBaseScale = platform::Vector3::One();
  platform::Vector3 strikerControllerPos;
  platform::Quaternion strikerControllerRot;

  platform::Handle<StrikerBaseMover> strikerBaseMover;
  platform::Handle<platform::Image> strikerImg;
  platform::Handle<platform::Camera> mainCameraRef;
  std::vector<platform::Handle<platform::GameObject>> coinList;
  platform::Handle<GameManager> gameManager;
  int playerIndex = 0;  // not read
  platform::AudioClipHandle sfx_strikershot;
  platform::Handle<platform::AudioSource> audioSource;
  TURN thisPlayer = TURN::PLAYER_1;

  // The computer player's state (the search is in carrom/ai/striker_ai.cpp).
  platform::Handle<platform::GameObject> AI_Striker_Holder;
  std::vector<platform::Handle<platform::GameObject>> AI_Striker_List;
  platform::Handle<platform::GameObject> spawnOuterRef;  // the off-board waiting pose
  bool isAiFinalPhase = false;
  std::vector<float> sliderOPList;
  int opCounter = 0;
  int maxOpCounter = 15;
  std::vector<platform::Handle<platform::GameObject>> validP1List;
  std::vector<platform::Handle<platform::GameObject>> validP2List;
  float sliderPos = -1.35f;
  std::vector<AI_Shot> pocketList;
  std::vector<AI_Shot> nonPocketList;
  // Never cleared: it grows over the match.
  std::vector<AI_Shot> boundaryList;
  float aiDist = -1;
  bool isStrikerAnimating = false;

  platform::Handle<GuideSystem> guideSystem;
  platform::Handle<platform::GameObject> guideArrow;
  platform::Color strikerNormalColor = platform::Color::White();
  platform::Color strikerPoweredColor = platform::Color::White();

  // The shot's first second has passed and all coins were slow once.
  bool strikerThrusted = false;
  // Waiting for the shot.
  bool isStrikerRested = true;
  // A coin overlaps the striker's spot.
  bool isStrikerBlocked = false;

  void Start() override;
  void Update() override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;

  void OnPointerDownInternal(platform::Vector2 screenPosition);
  void OnPointerUpInternal();
  // Hands the shot's end to the referee (cancelling a pending call of itself).
  void changePlayerTurn();
  void setThrustedTrue();
  // No active coin on the board moves.
  bool isRested() const;
  void resetStrikerMotionVectors();
  void setStrikerPowered();
  void setStrikerNormal();
  // A control without a caller: every coin glides home, the striker waits 2 s, the match
  // scene reloads.
  void resetCoins();
  void resetCoinsSettled();
  // The computer's turn (carrom/ai/striker_ai.cpp). It starts here when the referee switches
  // a computer-controlled striker on: 1 s later the offline computer sweeps its baseline
  // (isAIWorkingPhase1..4) or, in a room match, the bot scans from its spots, wanders and
  // shoots after a human-like pause (isHOPWorkingPhase1..4). Each step is a delayed call by
  // name.
  void isAIWorking();
  void isAIWorkingPhase1();
  void isAIWorkingPhase2();
  void isAIWorkingPhase3();
  void isAIWorkingPhase4();
  void isHOPWorkingPhase1();
  void isHOPWorkingPhase2();
  void isHOPWorkingPhase3();
  void isHOPWorkingPhase4();
  void animateStriker();
  // A search from random baseline stops that nothing starts.
  void isOPWorkingPhase1();
  void isOPWorkingPhase2();
  void isOPWorkingPhase3();
  void isOPWorkingPhase4();
  void cancelCpuInvokes();
  void cancelOnlineInvokes();
  void cancelHardOnlineInvokes();
  // strikerPos = (x, y, z); into pocketList, else boundaryList, else nonPocketList.
  void addToAI_ShotList(platform::Vector3 direction, float distance, float slider, bool isPocket,
                        bool isHardShot, float x, float y, float z, bool isBoundary);
  // The casts of one sweep stop and of the bot's whole scan, each within one frame.
  void SweepStop();
  void ScanFromSpots();

  platform::Rigidbody* body() const;
  DragTuning Tuning() const;
  // The owner is on turn.
  bool IsOwnersTurn() const;

 private:
  // One force along the body's forward direction: the shot of a release or of the computer.
  void Launch();
  void ShootAsComputer(float ringScale);
  void FaceAndAim(const std::optional<AI_Shot>& shot);
  // The shot's power from aiDist (logged, then clamped).
  void SetPower();
  void SetSlider(float value);
  bool TakesInput() const;
  void Drag();
  void EndShotWhenSettled();
  void ShowVisuals();
  platform::Vector3 WorldAtNearPlane(platform::Vector2 screen) const;
  void SetActive(const platform::Handle<platform::GameObject>& object, bool active);
};

// The rotation that looks along a direction of the board plane.
platform::Quaternion YawTowards(platform::Vector3 direction);

}  // namespace carrom
