/*
 * Turns a press, a drag and a release into one shot, then waits for the board to settle. PressAt
 * records the start point, Update calls Drag while the pointer is held, and Release calls Shoot if
 * the thrust suffices. Shoot clears isStrikerRested, which shuts out new presses, and starts a
 * one-second check, setThrustedTrue, that repeats until the coins are nearly still. That check
 * sets strikerThrusted, which lets SettleAfterShot, reached through Update and ShowVisuals, return
 * the striker to rest. At the end, StrikerBasicPocketing holds a moving striker that touches a
 * pocket.
 */
#include "carrom/tutorial/striker_controller_basic.h"

#include <string>

#include "carrom/common/carrom_sound.h"
#include "carrom/guide/guide_system.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "carrom/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {

// A coin counts as still below these squared speeds: the confirmation of a shot is the looser
// test, the rest test the stricter one.
constexpr float kConfirmSpeedSquared = 0.001f;
// As plain speeds the two limits are about 0.032 and 0.01.
constexpr float kRestSpeedSquared = 0.0001f;

// An object without a rigidbody reads as still, so it cannot hold up the end of a shot.
float SpeedSquared(const platform::GameObject& object) {
  const auto* body = object.GetComponent<platform::Rigidbody>();
  return body != nullptr ? body->velocity().SqrMagnitude() : 0;
}

}  // namespace

// With the defaults a drag of 0.35 gives a thrust of 0.35 x 4 x 3000 = 4200 and a ring scale of
// 0.35 x 4 + 0.9 = 2.3. Both window ends are excluded, so a drag of exactly 0.3 returns
// lastThrust.
TutorialDrag ReadTutorialDrag(float distance, float lastThrust, float minDist, float maxDist,
                              int scaleMultiplyer, int thrustMultiplyer, float minScale) {
  TutorialDrag reading;
  reading.thrust = lastThrust;
  if (!(distance > minDist && distance < maxDist)) return reading;
  reading.inWindow = true;
  reading.thrust =
      distance * static_cast<float>(scaleMultiplyer) * static_cast<float>(thrustMultiplyer);
  reading.ringScale = distance * static_cast<float>(scaleMultiplyer) + minScale;
  return reading;
}

platform::Rigidbody* StrikerControllerBasic::body() const {
  const platform::GameObject* visual = visualObject.Get();
  return visual != nullptr ? visual->GetComponent<platform::Rigidbody>() : nullptr;
}

void StrikerControllerBasic::SetActive(const platform::Handle<platform::GameObject>& object,
                                       bool active) {
  // ShowVisuals asks for these states every frame, so an object already in the wanted state is
  // left alone.
  if (platform::GameObject* live = object.Get(); live != nullptr && live->activeSelf() != active) {
    live->SetActive(active);
  }
}

void StrikerControllerBasic::Start() {
  if (platform::GameObject* visual = visualObject.Get()) {
    strikerBasePos = visual->transform().position();
    strikerBaseRot = visual->transform().rotation();
    strikerBaseScale = visual->transform().localScale();
    if (auto* picture = visual->GetComponentInChildren<platform::Image>()) {
      strikerImg = &picture->gameObject();
    }
  }
  strikerControllerPos = transform().position();
  strikerControllerRot = transform().rotation();
  isStrikerRested = true;
  coinList.clear();
  // The list is taken once, here. A coin created later is not in it, and neither setThrustedTrue
  // nor isRested would wait for it.
  for (platform::GameObject* coin : platform::GameObject::FindGameObjectsWithTag("Coin"))
    coinList.emplace_back(coin);
  if (!strikerBaseMover) strikerBaseMover = GetComponent<StrikerBaseMover>();
  if (!mainCameraRef) mainCameraRef = platform::Camera::main();
  sfx_strikershot = LoadClip("Sounds/sfx_striker_shoot_1");
  audioSource = AddSoundSource(gameObject());
  sliderOPList.clear();
  for (int i = 0; i < 30; ++i)
    sliderOPList.push_back(-1.35f + 0.09f * static_cast<float>(i));
}

platform::Vector3 StrikerControllerBasic::WorldAtNearPlane(platform::Vector2 screen) const {
  const platform::Camera* camera = mainCameraRef.Get();
  if (camera == nullptr) camera = platform::Camera::main();
  if (camera == nullptr) return {};
  // Press and drag points are both taken at the near plane's depth, so their difference measures
  // the pointer's movement alone. With no camera both are zero and the drag stays out of the
  // window.
  return camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
}

bool StrikerControllerBasic::TakesPress() const {
  // The gate is the tutorial's first task; a board without a tutorial (the tuning panel's) has
  // none.
  const TutorialManager* tutorial = tutorialManager.Get();
  const bool gateOpen = tutorial == nullptr || tutorial->task1;
  return gateOpen && TakesRelease();
}

bool StrikerControllerBasic::TakesRelease() const {
  return !isStrikerBlocked && isStrikerRested;
}

void StrikerControllerBasic::OnPointerDown(platform::PointerEventData& eventData) {
  PressAt(eventData.position);
}

void StrikerControllerBasic::OnPointerUp(platform::PointerEventData&) {
  Release();
}

void StrikerControllerBasic::PressAt(platform::Vector2 screenPosition) {
  if (LogsPointer()) platform::Log::Info("Pointer Down");
  if (!TakesPress()) return;
  // The slider is hidden for the length of the gesture; a release that is too weak brings it back.
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->hideSliderBaseMover();
  isMouseDown = true;
  mouseDownPos = WorldAtNearPlane(screenPosition);
}

void StrikerControllerBasic::Release() {
  if (LogsPointer()) platform::Log::Info("Pointer Up");
  if (!TakesRelease()) return;
  // Cleared before the thrust test, so a weak release ends the drag as well.
  isMouseDown = false;
  mouseDownPos = {};
  StrikerBaseMover* mover = strikerBaseMover.Get();
  // The name resolves to the class's own limit of 200, not the 2000 of thrust_rules.h. With the
  // default tuning a drag inside the window gives more than 3600, so a weak release is one whose
  // drag did not enter it.
  if (thrust < THRUS_THRESTHOLD) {
    if (LogsPointer()) platform::Log::Info("Not Enough Thrust");
    if (mover != nullptr) mover->showSliderBaseMover();
    return;
  }
  if (mover != nullptr) mover->hideSliderBaseMover();
  if (LogsPointer()) platform::Log::Infof("Thrust Value :{}", thrust);
  Shoot();
}

platform::Collider* StrikerControllerBasic::ChosenCollider() const {
  platform::Rigidbody* rigidbody = body();
  if (rigidbody == nullptr) return nullptr;
  if (colliderType == COLLIDER_TYPE::SPHERE)
    return rigidbody->GetComponent<platform::SphereCollider>();
  return rigidbody->GetComponent<platform::CapsuleCollider>();
}

void StrikerControllerBasic::Shoot() {
  // The resting striker is a trigger and would pass through the coins, so it must become solid
  // before the force is applied. SettleAfterShot turns it back.
  if (platform::Collider* collider = ChosenCollider()) collider->SetIsTrigger(false);
  if (platform::Rigidbody* rigidbody = body()) {
    rigidbody->AddForce(rigidbody->transform().forward() * thrust);
  }
  if (platform::GameObject* ring = powerCircleObject.Get()) {
    ring->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  SetActive(glowCircleObject, false);
  // Blocks presses and releases until isRested or resetCoinsSettled sets it again.
  isStrikerRested = false;
  // Cancelling first keeps a single check pending, counted from the latest shot.
  CancelInvoke("setThrustedTrue");
  Invoke("setThrustedTrue", 1, [this] { setThrustedTrue(); });
  playStrikerShotSound();
}

// A timed check rather than a plain setter: while any listed coin still moves, it books itself
// again a second later. The striker's own speed is left to SettleAfterShot.
void StrikerControllerBasic::setThrustedTrue() {
  if (strikerThrusted) return;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const platform::GameObject* live = coin.Get();
    if (live == nullptr || SpeedSquared(*live) < kConfirmSpeedSquared) continue;
    CancelInvoke("setThrustedTrue");
    Invoke("setThrustedTrue", 1, [this] { setThrustedTrue(); });
    thrust = 0;
    return;
  }
  strikerThrusted = true;
  TutorialManager* tutorial = tutorialManager.Get();
  // The flag is set before taskChecker runs, and later shots find it set and skip the call.
  if (tutorial != nullptr && !tutorial->task2) {
    tutorial->task2 = true;
    tutorial->taskChecker();
  }
  thrust = 0;
}

// Stricter than the check in setThrustedTrue: a coin with a squared speed of 0.0005 passes there
// but still counts as moving here.
bool StrikerControllerBasic::isRested() {
  bool rested = true;
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    const platform::GameObject* live = coin.Get();
    if (live != nullptr && SpeedSquared(*live) > kRestSpeedSquared) rested = false;
  }
  isStrikerRested = rested;
  return rested;
}

// Declares the striker rested without looking at any speed, so the caller must know that the coins
// are in place.
void StrikerControllerBasic::resetCoinsSettled() {
  isStrikerRested = true;
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->showSliderBaseMover();
}

void StrikerControllerBasic::playStrikerShotSound() {
  const int variant = platform::Engine::Current().random().Range(1, 5);
  playOneShotAudio(LoadClip("Sounds/sfx_striker_shoot_" + std::to_string(variant)), 1);
}

void StrikerControllerBasic::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

void StrikerControllerBasic::SetRing(platform::GameObject& ring, float scale) {
  // Closes a share of the gap each frame: a fifth at 0.02 s, and all of it from 0.1 s up.
  const float blend = platform::Mathf::Clamp01(platform::Time::deltaTime() * 10);
  const platform::Vector3 target{scale, scale, scale};
  ring.transform().SetLocalScale(
      platform::Vector3::Lerp(ring.transform().localScale(), target, blend));
}

void StrikerControllerBasic::Aim(platform::Transform& aim, platform::Vector3 direction) {
  // The clamp matters because SlerpUnclamped would turn past the target for a blend above 1.
  const float blend = platform::Mathf::Clamp01(platform::Time::deltaTime() * 10);
  aim.SetRotation(
      platform::Quaternion::SlerpUnclamped(aim.rotation(), YawTowards(direction), blend));
}

void StrikerControllerBasic::Drag() {
  const platform::Vector3 current = WorldAtNearPlane(platform::Input::mousePosition());
  // Points from the pointer back to the press, so the striker shoots away from the pull, like a
  // slingshot.
  const platform::Vector3 pull = mouseDownPos - current;
  const TutorialDrag reading = ReadTutorialDrag(pull.Magnitude(), thrust, minDist, maxDist,
                                                scaleMultiplyer, thrustMultiplyer, minScale);
  thrust = reading.thrust;
  // With the defaults the ring stops following at a drag of 0.4, where its scale would reach 2.5,
  // while the thrust keeps growing up to the window's end.
  if (reading.inWindow && reading.ringScale < maxScaleFactor) {
    if (platform::GameObject* ring = powerCircleObject.Get()) SetRing(*ring, reading.ringScale);
    SetActive(glowCircleObject, false);
  }
  // Thrust outlives a drag that returns to its start, so the pull can be zero here and would then
  // give no direction to aim in.
  if (thrust > THRUS_THRESTHOLD && pull.SqrMagnitude() > 0) {
    if (platform::GameObject* visual = visualObject.Get()) Aim(visual->transform(), pull);
  }
}

void StrikerControllerBasic::Update() {
  // Drag runs before ShowVisuals so that the ring and glow are chosen from this frame's thrust.
  if (isMouseDown) Drag();
  if (!isMouseDown) {
    if (GuideSystem* guide = guideSystem.Get()) guide->hideGuideLines();
  }
  ShowVisuals();
}

// The cases are ranked: blocked, then dragging, then idle. The first two return early, so a shot
// settles only in the idle case.
void StrikerControllerBasic::ShowVisuals() {
  if (isStrikerBlocked) {
    SetActive(powerCircleObject, false);
    SetActive(glowCircleObject, false);
    SetActive(strikerBlockedGlowObject, true);
    return;
  }
  SetActive(strikerBlockedGlowObject, false);
  if (isMouseDown) {
    const bool powered = thrust > THRUS_THRESTHOLD;
    SetActive(powerCircleObject, powered);
    SetActive(glowCircleObject, !powered);
    return;
  }
  SetActive(powerCircleObject, false);
  if (isStrikerRested) SetActive(glowCircleObject, true);
  SettleAfterShot();
}

void StrikerControllerBasic::SettleAfterShot() {
  platform::Rigidbody* rigidbody = body();
  // Just after Shoot the striker and coins may still be motionless. Waiting for strikerThrusted,
  // at least a second later, keeps that moment from passing for the end of the shot.
  if (!strikerThrusted || rigidbody == nullptr) return;
  // isRested writes isStrikerRested, so it must come last: called while the striker still moves,
  // it could allow a new press too early.
  if (rigidbody->velocity().SqrMagnitude() >= kConfirmSpeedSquared || !isRested()) return;
  strikerThrusted = false;
  if (platform::Collider* collider = ChosenCollider()) collider->SetIsTrigger(true);
  rigidbody->SetVelocity({});
}

}  // namespace carrom

namespace carrom {

void StrikerBasicPocketing::OnTriggerEnter(platform::Collider& other) {
  const StrikerControllerBasic* owner = striker.Get();
  // The pocketed latch lets one pocket take the striker; later contacts cannot redirect the slide.
  if (pocketed || owner == nullptr || owner->isStrikerRested || !other.CompareTag("PocketTrigger"))
    return;
  pocketed = true;
  if (auto* rigidbody = GetComponent<platform::Rigidbody>()) rigidbody->SetVelocity({});
  if (auto* collider = GetComponent<platform::CapsuleCollider>()) collider->SetIsTrigger(true);
  platform::Vector3 spot = other.transform().position();
  // Keeping the striker's own height makes the slide level, whatever the height of the pocket's
  // trigger.
  spot.y = transform().position().y;
  platform::DOMove(transform(), spot, kSlideSeconds);
}

void StrikerBasicPocketing::FixedUpdate() {
  if (!pocketed) return;
  // Repeated at each physics step so that speed gained from forces does not work against the slide
  // or carry the striker off afterwards.
  if (auto* rigidbody = GetComponent<platform::Rigidbody>()) rigidbody->SetVelocity({});
}

}  // namespace carrom
