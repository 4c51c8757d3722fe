/*
 * Adapts the basic striker to a board where a player or the computer shoots. Touch input follows
 * the base class's path, without the tutorial's gate and without easing of the ring and aim. The
 * computer's turn starts in isAIWorking, which empties the shot lists; phase 1 moves the slider
 * along the sweep, phase 3 picks a shot from the lists, and phase 4 fires it through the shared
 * Shoot. While isAiFinalPhase is set, Update shows the computer's power ring instead of running
 * the base update.
 */
#include "carrom/tutorial/striker_tutorial.h"

#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/slider.h"

namespace carrom {
namespace {

constexpr float kSweepStart = -1.35f;
constexpr float kSweepEnd = 1.35f;
// Gives fourteen slider stops, from -1.35 to 1.25; the next value, 1.45, lies past the end.
constexpr float kSweepStep = 0.2f;

}  // namespace

void StrikerTutorial::Start() {
  // The base must run first: it fills coinList and finds the slider mover that the methods below
  // use.
  StrikerControllerBasic::Start();
  AI_Striker_List.clear();
  const char* spots = thisPlayer == TURN::PLAYER_2 ? "AI_List2" : "AI_List1";
  for (platform::GameObject* spot : platform::GameObject::FindGameObjectsWithTag(spots))
    AI_Striker_List.emplace_back(spot);
  if (platform::GameObject* holder = AI_Striker_Holder.Get()) holder->SetActive(false);
}

bool StrikerTutorial::TakesPress() const {
  // Leaves out the base class's wait for the tutorial's first task; a press needs just what a
  // release needs.
  return TakesRelease();
}

bool StrikerTutorial::TakesRelease() const {
  // While the computer plays, touches are ignored and cannot disturb its shot.
  return !isControllerAI && StrikerControllerBasic::TakesRelease();
}

void StrikerTutorial::SetRing(platform::GameObject& ring, float scale) {
  ring.transform().SetLocalScale({scale, scale, scale});
}

void StrikerTutorial::Aim(platform::Transform& aim, platform::Vector3 direction) {
  aim.SetRotation(YawTowards(direction));
  const platform::Vector3 angles = aim.eulerAngles();
  // Keeps the turn about the vertical axis and drops any tilt, so the shot stays level.
  aim.SetEulerAngles({0, angles.y, 0});
}

platform::Collider* StrikerTutorial::ChosenCollider() const {
  platform::Rigidbody* rigidbody = body();
  return rigidbody != nullptr ? rigidbody->GetComponent<platform::CapsuleCollider>() : nullptr;
}

// Confirms the shot at the first check, moving coins or not. SettleAfterShot still waits for them
// through isRested.
void StrikerTutorial::setThrustedTrue() {
  strikerThrusted = true;
  thrust = 0;
}

void StrikerTutorial::changePlayerTurn() {
  CancelInvoke("changePlayerTurn");
}

void StrikerTutorial::resetCoins() {
  for (const platform::Handle<platform::GameObject>& coin : coinList) {
    if (platform::GameObject* live = coin.Get()) {
      if (auto* controller = live->GetComponent<CoinController>()) controller->resetCoinToPos();
    }
  }
  // Blocks shooting for the two seconds the coins are given to return to their places.
  isStrikerBlocked = true;
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->hideSliderBaseMover();
  // A second reset within that time restarts the wait, so the first timer cannot lift the block
  // early.
  CancelInvoke("resetCoinsSettled");
  Invoke("resetCoinsSettled", 2, [this] {
    isStrikerBlocked = false;
    resetCoinsSettled();
  });
}

void StrikerTutorial::SetSlider(float value) {
  StrikerBaseMover* mover = strikerBaseMover.Get();
  platform::Slider* slider = mover != nullptr ? mover->baseMoverSlider.Get() : nullptr;
  if (slider != nullptr) slider->SetValue(value);
}

void StrikerTutorial::isAIWorking() {
  if (!isControllerAI) return;
  sliderPos = kSweepStart;
  validP1List.clear();
  validP2List.clear();
  pocketList.clear();
  nonPocketList.clear();
  // In free style both players may aim at every active coin, so each goes into both lists;
  // otherwise the lists stay empty.
  if (LocalStorage::getInstance().isFreeStyle) {
    for (const platform::Handle<platform::GameObject>& coin : coinList) {
      platform::GameObject* live = coin.Get();
      if (live == nullptr || !live->activeInHierarchy()) continue;
      CoinController* controller = live->GetComponent<CoinController>();
      if (controller == nullptr || !controller->isCoinActive) continue;
      validP1List.emplace_back(controller);
      validP2List.emplace_back(controller);
    }
  }
  CancelInvoke("isAIWorkingPhase1");
  Invoke("isAIWorkingPhase1", 1, [this] { isAIWorkingPhase1(); });
  aiDist = -1;
}

void StrikerTutorial::isAIWorkingPhase1() {
  if (sliderPos >= kSweepEnd) {
    isAIWorkingPhase3();
    return;
  }
  SetSlider(sliderPos);
  sliderPos += kSweepStep;
}

void StrikerTutorial::isAIWorkingPhase2() {}

void StrikerTutorial::isAIWorkingPhase3() {
  aiDist = 0;
  const std::optional<AI_Shot> shot = ai_rules::ChooseCpuShot(pocketList, nonPocketList);
  // With nothing listed there is nothing to aim at: the computer takes no shot.
  if (!shot) return;
  isAiFinalPhase = true;
  SetSlider(shot->sliderPos);
  if (platform::GameObject* visual = visualObject.Get()) {
    // The half-second turn is over well before phase 4 fires two seconds from now, so Shoot finds
    // the striker facing its target.
    platform::DORotateQuaternion(visual->transform(), YawTowards(shot->direction), 0.5f);
  }
  aiDist = shot->distance;
  platform::Log::Infof("DISTANCE : {}", aiDist);
  // With the default maxDist of 1.5, a distance of 3 is over 2.25 and becomes 1.5, for a thrust of
  // 18000; a distance of 2 is kept and gives 24000.
  if (aiDist > 1.5f * maxDist) aiDist = maxDist;
  thrust = aiDist * static_cast<float>(scaleMultiplyer) * static_cast<float>(thrustMultiplyer);
  CancelInvoke("isAIWorkingPhase4");
  Invoke("isAIWorkingPhase4", 2, [this] { isAIWorkingPhase4(); });
}

void StrikerTutorial::isAIWorkingPhase4() {
  // Must be cleared for the shot to settle: while it is set, Update returns before the base update
  // that ends a shot.
  isAiFinalPhase = false;
  // A block left on would also stop ShowVisuals before it reaches SettleAfterShot.
  isStrikerBlocked = false;
  if (StrikerBaseMover* mover = strikerBaseMover.Get()) mover->hideSliderBaseMover();
  Shoot();
}

// Candidates must be added after isAIWorking, which clears both lists, and before phase 3, which
// chooses from them.
void StrikerTutorial::addToAI_ShotList(platform::Vector3 direction, float distance, float slider,
                                       bool isPocket) {
  AI_Shot shot;
  shot.direction = direction;
  shot.distance = distance;
  shot.sliderPos = slider;
  (isPocket ? pocketList : nonPocketList).push_back(shot);
}

void StrikerTutorial::cancelCpuInvokes() {
  CancelInvoke("isAIWorkingPhase1");
  CancelInvoke("isAIWorkingPhase2");
  CancelInvoke("isAIWorkingPhase3");
  CancelInvoke("isAIWorkingPhase4");
}

void StrikerTutorial::Update() {
  if (isControllerAI && isAiFinalPhase) {
    SetActive(powerCircleObject, true);
    SetActive(glowCircleObject, false);
    const float scale = minScale + aiDist * static_cast<float>(scaleMultiplyer);
    // With the defaults a distance of 0.3 gives 2.1 and is shown; from 0.4 up the ring keeps its
    // size.
    if (scale < maxScaleFactor) {
      if (platform::GameObject* ring = powerCircleObject.Get()) {
        // A new half-second tween starts every frame, so the previous one is ended first or they
        // would pile up on the same ring.
        platform::DOKill(ring->transform());
        platform::DOScale(ring->transform(), scale, 0.5f);
      }
    }
    return;
  }
  StrikerControllerBasic::Update();
}

}  // namespace carrom
