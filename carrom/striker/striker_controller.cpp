/*
 * Turns a drag on the striker into one shot and follows that shot until the turn passes. A press
 * stores the start point, each frame of the drag updates thrust and the body's yaw, and the
 * release either launches with them or gives the slider back. After a launch, a probe repeated
 * each second sets strikerThrusted once the coins are slow; Update then waits for striker and
 * coins to rest before it tells the referee. The flags isMouseDown, isStrikerRested,
 * isStrikerBlocked and isAiFinalPhase decide which of these steps run in a frame.
 */
#include "carrom/striker/striker_controller.h"

#include <cmath>
#include <string>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/guide/guide_system.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/striker/friction_audio_system.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_trigger_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {

// The engine's standard yellow, the glow of a striker without the aim booster.
constexpr platform::Color kGlowYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

platform::Quaternion YawTowards(platform::Vector3 direction) {
  // The angle is measured from +z towards +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  // The y part is ignored, and a zero direction gives 0.
  const float yaw = std::atan2(direction.x, direction.z) * 180.0f / platform::kPi;
  return platform::Quaternion::Euler(0, yaw, 0);
}

platform::Rigidbody* StrikerController::body() const {
  const platform::GameObject* visual = visualObject.Get();
  // Looked up on each call, so a replaced or destroyed body is noticed; callers must handle null.
  return visual != nullptr ? visual->GetComponent<platform::Rigidbody>() : nullptr;
}

DragTuning StrikerController::Tuning() const {
  return {minDist, maxDist, minScale, scaleMultiplyer, maxScaleFactor, thrustMultiplyer};
}

bool StrikerController::IsOwnersTurn() const {
  const GameManager* referee = gameManager.Get();
  // Without a referee nobody is on turn.
  return referee != nullptr && referee->currentPlayerTurn == thisPlayer;
}

void StrikerController::SetActive(const platform::Handle<platform::GameObject>& object,
                                  bool active) {
  // ShowVisuals calls this every frame, so an object already in the wanted state is left alone.
  if (platform::GameObject* live = object.Get(); live != nullptr && live->activeSelf() != active) {
    live->SetActive(active);
  }
}

void StrikerController::Start() {
  if (platform::GameObject* visual = visualObject.Get()) {
    // The body's starting pose is recorded before any shot or slider move can change it.
    strikerBasePos = visual->transform().position();
    strikerBaseRot = visual->transform().rotation();
    strikerBaseScale = visual->transform().localScale();
    if (!strikerImg) strikerImg = visual->GetComponentInChildren<platform::Image>();
  }
  strikerControllerPos = transform().position();
  strikerControllerRot = transform().rotation();
  if (!strikerBaseMover) strikerBaseMover = GetComponent<StrikerBaseMover>();
  if (!gameManager) {
    if (platform::GameObject* referee = platform::GameObject::Find("GameManager")) {
      gameManager = referee->GetComponent<GameManager>();
    }
  }
  if (!mainCameraRef) mainCameraRef = platform::Camera::main();
  isStrikerRested = true;
  coinList.clear();
  for (platform::GameObject* coin : platform::GameObject::FindGameObjectsWithTag("Coin"))
    coinList.emplace_back(coin);
  sfx_strikershot = LoadClip("Sounds/sfx_striker_shoot_1");
  audioSource = AddSoundSource(gameObject());
  AI_Striker_List.clear();
  // Each player's computer has its own set of spots, told apart by tag.
  const char* spots = thisPlayer == TURN::PLAYER_2 ? "AI_List2" : "AI_List1";
  for (platform::GameObject* spot : platform::GameObject::FindGameObjectsWithTag(spots))
    AI_Striker_List.emplace_back(spot);
  // Comes after the tag search above, so the handles are collected while the holder is still as
  // the scene left it.
  if (platform::GameObject* holder = AI_Striker_Holder.Get()) holder->SetActive(false);
  sliderOPList.clear();
  // Thirty stops 0.09 apart, from -1.35 to -1.35 + 0.09 * 29 = 1.26.
  for (int i = 0; i < 30; ++i)
    sliderOPList.push_back(-1.35f + 0.09f * static_cast<float>(i));
  setStrikerNormal();
}

platform::Vector3 StrikerController::WorldAtNearPlane(platform::Vector2 screen) const {
  const platform::Camera* camera = mainCameraRef.Get();
  // Falls back to the current main camera when the stored one is gone; with no camera at all the
  // result is the origin.
  if (camera == nullptr) camera = platform::Camera::main();
  if (camera == nullptr) return {};
  return camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
}

bool StrikerController::TakesInput() const {
  const GameManager* referee = gameManager.Get();
  if (referee == nullptr || referee->isGamePaused) return false;
  return !isStrikerBlocked && isStrikerRested && !isControllerAI &&
         !LocalStorage::getInstance().isTimeUp && IsOwnersTurn();
}

void StrikerController::OnPointerDown(platform::PointerEventData& eventData) {
  platform::Log::Info("Pointer Down");
  OnPointerDownInternal(eventData.position);
}

void StrikerController::OnPointerUp(platform::PointerEventData&) {
  platform::Log::Info("Pointer Up");
  OnPointerUpInternal();
}

void StrikerController::OnPointerDownInternal(platform::Vector2 screenPosition) {
  // Checked on press and again on release, since the turn, the pause or the clock can change
  // during a drag.
  if (!TakesInput()) return;
  // The slider is locked while aiming, so the striker can't be moved along its baseline during the
  // drag.
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->hideSliderBaseMover();
  isMouseDown = true;
  // Drag passes the last thrust back into ReadDrag, so a new drag must not start from an old
  // value.
  thrust = 0;
  mouseDownPos = WorldAtNearPlane(screenPosition);
}

void StrikerController::OnPointerUpInternal() {
  if (!TakesInput() || !isMouseDown) return;
  isMouseDown = false;
  mouseDownPos = {};
  StrikerBaseMover* mover = strikerBaseMover.Get();
  // A release with too little thrust cancels the shot: the striker stays rested, the slider comes
  // back and the player can aim again.
  if (!ShotHasThrust(thrust)) {
    platform::Log::Info("Not Enough Thrust");
    if (mover != nullptr) mover->showSliderBaseMover();
    return;
  }
  if (mover != nullptr) mover->hideSliderBaseMover();
  platform::Log::Infof("Thrust Value :{}", thrust);
  Launch();
}

void StrikerController::Launch() {
  // The shot's end passes the turn: the clock waits for it, whoever shoots.
  if (GameManager* referee = gameManager.Get()) {
    if (PlayerManager* clock = referee->playerManager.Get()) clock->isTimerPaused = true;
  }
  platform::Rigidbody* rigidbody = body();
  if (rigidbody != nullptr) {
    if (auto* collider = rigidbody->GetComponent<platform::Collider>()) {
      // At rest the body is a trigger that coins pass through; for the shot it must be solid to
      // hit them. EndShotWhenSettled turns it back.
      collider->SetIsTrigger(false);
    }
    // The direction is the body's facing, which Drag has been turning, so the force follows the
    // aim as shown even if the turning still lags behind the pointer.
    rigidbody->AddForce(rigidbody->transform().forward() * thrust);
  }
  if (platform::GameObject* ring = powerCircleObject.Get()) {
    // The next drag grows the ring from its current scale, so it must start from zero rather than
    // from this shot's size.
    ring->transform().SetLocalScale({0, 0, 0});
  }
  SetActive(glowCircleObject, false);
  // From here TakesInput refuses presses and the slider no longer moves the striker.
  isStrikerRested = false;
  // Dropping a pending probe first leaves a single one running, timed from this launch.
  CancelInvoke("setThrustedTrue");
  Invoke("setThrustedTrue", 1, [this] { setThrustedTrue(); });
  const int variant = platform::Engine::Current().random().Range(1, 5);
  PlayOneShotAudio(audioSource.Get(),
                   LoadClip("Sounds/sfx_striker_shoot_" + std::to_string(variant)), 1);
  if (GameManager* referee = gameManager.Get()) referee->somthingPotted = false;
}

void StrikerController::changePlayerTurn() {
  // When called directly while a delayed call is still waiting, this removes it, so the turn
  // doesn't pass twice.
  CancelInvoke("changePlayerTurn");
  if (GameManager* referee = gameManager.Get()) referee->changePlayerTurn(false);
}

void StrikerController::setThrustedTrue() {
  if (strikerThrusted) return;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const platform::GameObject* live = coin.Get();
    if (live == nullptr) continue;
    const auto* coinBody = live->GetComponent<platform::Rigidbody>();
    // The limit is a squared speed: 0.001 means about 0.032 units per second. One faster coin is
    // enough to put the probe off by another second.
    if (coinBody != nullptr && coinBody->velocity().SqrMagnitude() >= 0.001f) {
      CancelInvoke("setThrustedTrue");
      Invoke("setThrustedTrue", 1, [this] { setThrustedTrue(); });
      thrust = 0;
      return;
    }
  }
  // Opens the settling test in EndShotWhenSettled. Without the one-second wait, that test could
  // see a striker that has not yet picked up speed and end the shot at once.
  strikerThrusted = true;
  thrust = 0;
}

bool StrikerController::isRested() const {
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const platform::GameObject* live = coin.Get();
    // Coins that are switched off or no longer active in play can't hold up the end of the shot.
    // An empty list counts as rested.
    if (live == nullptr || !live->activeInHierarchy()) continue;
    const CoinController* controller = live->GetComponent<CoinController>();
    if (controller == nullptr || !controller->isCoinActive) continue;
    const auto* coinBody = live->GetComponent<platform::Rigidbody>();
    // Stricter than the probe: a squared speed of 0.0001 is 0.01 units per second.
    if (coinBody != nullptr && coinBody->velocity().SqrMagnitude() > 0.0001f) return false;
  }
  return true;
}

void StrikerController::resetStrikerMotionVectors() {
  isMouseDown = false;
  // Clears only the linear velocity; position and rotation stay as they are.
  if (platform::Rigidbody* rigidbody = body()) rigidbody->SetVelocity({});
}

void StrikerController::setStrikerPowered() {
  if (platform::GameObject* glow = glowCircleObject.Get()) {
    if (auto* image = glow->GetComponentInChildren<platform::Image>(true)) {
      image->SetColor(strikerPoweredColor);
    }
  }
  // The ring's image and the glow's are coloured separately, so either may be absent.
  if (platform::Image* ring = powerCircleImg.Get()) ring->SetColor(strikerPoweredColor);
}

void StrikerController::setStrikerNormal() {
  if (platform::GameObject* glow = glowCircleObject.Get()) {
    if (auto* image = glow->GetComponentInChildren<platform::Image>(true)) {
      image->SetColor(kGlowYellow);
    }
  }
  if (platform::Image* ring = powerCircleImg.Get()) ring->SetColor(strikerNormalColor);
}

void StrikerController::resetCoins() {
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    if (platform::GameObject* live = coin.Get()) {
      if (auto* controller = live->GetComponent<CoinController>()) controller->resetCoinToPos();
    }
  }
  // While blocked, the striker takes no input and Update doesn't test for the end of a shot, so
  // the moving coins can't affect the turn.
  isStrikerBlocked = true;
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->hideSliderBaseMover();
  CancelInvoke("resetCoinsSettled");
  // The cancel above restarts the 2 s wait on a repeated call, so an earlier call can't unblock
  // the striker too soon.
  Invoke("resetCoinsSettled", 2, [this] { resetCoinsSettled(); });
  if (GameManager* referee = gameManager.Get()) referee->resetGame();
}

void StrikerController::resetCoinsSettled() {
  isStrikerBlocked = false;
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->showSliderBaseMover();
}

void StrikerController::Update() {
  // The drag is read before the visuals are chosen, so ring and glow match this frame's thrust.
  if (isMouseDown && !isAiFinalPhase) {
    Drag();
  } else if (GuideSystem* guide = guideSystem.Get(); guide != nullptr && !guide->isGuideAuto) {
    // The room bot's guide follows its striker by itself until the shot.
    guide->hideGuideLines();
  }
  if (!isMouseDown && !isStrikerBlocked && !isAiFinalPhase) EndShotWhenSettled();
  ShowVisuals();
}

void StrikerController::Drag() {
  const platform::Vector3 current = WorldAtNearPlane(platform::Input::mousePosition());
  GuideSystem* guide = guideSystem.Get();
  if (platform::GameObject* visual = visualObject.Get(); guide != nullptr && visual != nullptr) {
    guide->showGuideLines(*visual);
  }
  // Points from the pointer back to the press point, so pulling back shoots forward: a press at z
  // = 0 dragged to z = -1 gives (0, 0, 1), a yaw of 0.
  platform::Vector3 pull = mouseDownPos - current;
  // Only the distance in the board plane counts towards power and aim.
  pull.y = 0;
  const DragReading reading = ReadDrag(Tuning(), pull.Magnitude(), thrust);
  thrust = reading.thrust;
  // About 0.16 of the remaining way in a 0.016 s frame. From 0.1 s upwards the clamp holds it at
  // 1, so a slow frame reaches the target without overshooting.
  const float blend = platform::Mathf::Clamp01(platform::Time::deltaTime() * 10);
  // Outside the drag window, or at the largest ring scale and above, the ring keeps its last size.
  if (reading.inWindow && reading.ringScale < maxScaleFactor) {
    if (platform::GameObject* ring = powerCircleObject.Get()) {
      const platform::Vector3 scale = ring->transform().localScale();
      const platform::Vector3 target{reading.ringScale, reading.ringScale, reading.ringScale};
      ring->transform().SetLocalScale(platform::Vector3::Lerp(scale, target, blend));
    }
    SetActive(glowCircleObject, false);
  }
  // A zero pull has no direction, and a weak one would make the aim swing with small pointer
  // moves, so the body keeps its facing until the thrust passes the threshold.
  if (thrust > THRUS_THRESTHOLD && pull.SqrMagnitude() > 0) {
    if (platform::GameObject* visual = visualObject.Get()) {
      platform::Transform& aim = visual->transform();
      aim.SetRotation(
          platform::Quaternion::SlerpUnclamped(aim.rotation(), YawTowards(pull), blend));
    }
  }
}

void StrikerController::EndShotWhenSettled() {
  platform::Rigidbody* rigidbody = body();
  if (rigidbody == nullptr) return;
  const float speedSquared = rigidbody->velocity().SqrMagnitude();
  StrikerBaseMover* mover = strikerBaseMover.Get();
  FrictionAudioSystem* sound = mover != nullptr ? mover->frictionAudioSystem.Get() : nullptr;
  // The volume follows the square of the speed: 5 units per second gives 25 / 100 = 0.25.
  if (!isStrikerRested && speedSquared > 0 && sound != nullptr)
    sound->playAudioClip(speedSquared / 100);
  // All three must hold: the probe has passed, the striker is slower than about 0.032 units per
  // second, and no active coin moves. The scan of the coins comes last, so it runs only when the
  // cheaper tests pass.
  if (!strikerThrusted || speedSquared >= 0.001f || !isRested()) return;
  // Cleared at once, so the next frame doesn't end the same shot again.
  strikerThrusted = false;
  if (auto* collider = rigidbody->GetComponent<platform::Collider>()) collider->SetIsTrigger(true);
  // Removes the small speed the limit above still allows, so the striker doesn't creep.
  rigidbody->SetVelocity({});
  const GameManager* referee = gameManager.Get();
  if (referee != nullptr && referee->isStrikerPotted) {
    CancelInvoke("changePlayerTurn");
    // A potted striker delays the change of turn by the pocketing time; otherwise the turn passes
    // in this frame.
    Invoke("changePlayerTurn", Constants::COIN_POCKET_TIME, [this] { changePlayerTurn(); });
  } else {
    changePlayerTurn();
  }
  if (sound != nullptr) sound->stopMusic();
}

void StrikerController::ShowVisuals() {
  // Being blocked overrides the other states. The early return also leaves the aim arrow as it
  // was.
  if (isStrikerBlocked) {
    SetActive(powerCircleObject, false);
    SetActive(glowCircleObject, false);
    SetActive(strikerBlockedGlowObject, true);
    return;
  }
  SetActive(strikerBlockedGlowObject, false);
  if (isAiFinalPhase) {
    // The computer aims: its ring shows the power; the offline computer's glow goes at once,
    // the room bot's when its striker has moved onto its spot.
    SetActive(powerCircleObject, true);
    if (!LocalStorage::getInstance().isOnlineMatch) SetActive(glowCircleObject, false);
  } else if (isMouseDown) {
    // Ring and glow swap at the same threshold that lets Drag turn the body, so the ring appears
    // when aiming begins.
    const bool powered = thrust > THRUS_THRESTHOLD;
    SetActive(powerCircleObject, powered);
    SetActive(glowCircleObject, !powered);
  } else {
    SetActive(powerCircleObject, false);
    // The glow marks a striker waiting for its owner's shot and goes out once it is launched or
    // the turn passes.
    SetActive(glowCircleObject, isStrikerRested && IsOwnersTurn());
  }
  // The aim arrow points where the body faces.
  if (platform::GameObject* arrow = guideArrow.Get()) {
    if (const platform::GameObject* visual = visualObject.Get()) {
      const platform::Vector3 forward = visual->transform().forward();
      // Only the yaw is taken, so the arrow stays flat on the board even if the body is tilted.
      arrow->transform().SetRotation(YawTowards(forward));
    }
  }
}

}  // namespace carrom
