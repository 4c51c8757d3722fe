/*
 * Takes a coin from play through a pocket to its tray and brings it back on request. A trigger
 * contact leads to Pocketed, which stops the coin, picks its targets and raises isTask1; Update
 * then runs the slide, MoveToSpotWait swaps isTask1 for isTask2, and StepFlight hides the coin on
 * landing. resetCoinToPos and undoCoinToPos only prepare state, leaving Update to do the gliding.
 * Update checks the flags in a fixed order: reset, undo, slide, flight. Start has to run first,
 * since it records the home position and full scale.
 */
#include "carrom/coins/coin_controller.h"

#include <string>

#include "carrom/coins/coin_kinds.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/coins/tray_choice.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/rect_transform_utility.h"

namespace carrom {
namespace {

// A squared distance, so arrival means within 0.00001 units. With a tenth of the remaining way
// covered per call, a coin 1 unit off needs 110 steps, and the pace follows the frame rate, not
// the clock.
constexpr float kArrivedSquared = 1e-10f;
constexpr float kGlideStep = 0.1f;

platform::Vector3 LerpScale(platform::Vector3 from, platform::Vector3 to, float t) {
  return platform::Vector3::Lerp(from, to, t);
}

}  // namespace

platform::Rigidbody* CoinController::body() const {
  return GetComponent<platform::Rigidbody>();
}

void CoinController::Start() {
  coinPos = transform().position();
  coinScale = transform().localScale();
  scaleDownFactor = 1.2f;
  // A full scale of 1.2 would shrink to 1.0 by the end of the pocket slide.
  coinScaleDown = coinScale / scaleDownFactor;
  isCoinActive = true;
  // A manager assigned beforehand is kept; the lookup by name is only a fallback.
  if (!gameManager) {
    if (platform::GameObject* referee = platform::GameObject::Find("GameManager")) {
      gameManager = referee->GetComponent<GameManager>();
    }
  }
  // Index 7 loads "Sounds/sfx_puck_hits_edge_7"; the pot and obstacle sounds do not vary by coin.
  const std::string index = std::to_string(coinIndex);
  sfx_puck_hits_edge = LoadClip("Sounds/sfx_puck_hits_edge_" + index);
  sfx_puck_hits_puck = LoadClip("Sounds/sfx_puck_hits_puck_" + index);
  sfx_striker_hits_puck = LoadClip("Sounds/sfx_striker_hits_puck_" + index);
  sfx_puck_pot = LoadClip("Sounds/sfx_goal");
  sfx_obstacleHit = LoadClip("Sounds/obstacle");
  audioSource = AddSoundSource(gameObject());
  if (platform::Transform* highlight = transform().Find("CoinHighLight")) {
    coinHighLight = &highlight->gameObject();
    highlight->gameObject().SetActive(false);
  }
}

// A trigger still reports overlaps but no longer bounces off other bodies, so a travelling coin
// passes over the rest of the board. Without a collider nothing happens.
void CoinController::SetSolid(bool solid) {
  if (auto* collider = GetComponent<platform::Collider>()) collider->SetIsTrigger(!solid);
}

// isCoinActive is left alone here, so a pocketed coin stays out of play until Glide reports
// arrival.
void CoinController::resetCoinToPos() {
  isTask1 = false;
  isTask2 = false;
  isResettingCoin = true;
  SetSolid(false);
  if (platform::Rigidbody* rigidbody = body()) rigidbody->SetVelocity({});
  // The pocket slide may have been cut short with the coin partly shrunk.
  transform().SetLocalScale(coinScale);
  gotoPos = {};
  pocketGoto = {};
  gameObject().SetActive(true);
}

void CoinController::undoCoinToPos(float x, float y, float z) {
  undoLastPos = {x, y, z};
  // A slide or flight still running would carry the coin off again once it arrives.
  isTask1 = false;
  isTask2 = false;
  // Update tests the reset first, so leaving this set would send the coin home before its undo
  // place.
  isResettingCoin = false;
  isUndoing = true;
  SetSolid(false);
  if (platform::Rigidbody* rigidbody = body()) rigidbody->SetVelocity({});
  transform().SetLocalScale(coinScale);
  gameObject().SetActive(true);
}

bool CoinController::Glide(platform::Vector3 target) {
  platform::Transform& own = transform();
  // Arrival is tested before moving, so the coin snaps to the exact target, and turns solid, one
  // call after it has come close enough.
  if ((own.position() - target).SqrMagnitude() < kArrivedSquared) {
    isCoinActive = true;
    SetSolid(true);
    own.SetPosition(target);
    return true;
  }
  own.SetPosition(platform::Vector3::Lerp(own.position(), target, kGlideStep));
  return false;
}

void CoinController::Update() {
  if (isResettingCoin) {
    if (Glide(isChallengeCoin ? challengeCoinPos : coinPos)) {
      isResettingCoin = false;
      // The counters are refreshed on arrival, when Glide has already set isCoinActive again;
      // challenge coins skip this.
      if (!isChallengeCoin) {
        if (GameManager* referee = gameManager.Get()) {
          referee->updateCoinsCounters();
          referee->showQueenHighlight();
        }
      }
    }
    return;
  }
  if (isUndoing) {
    if (Glide(undoLastPos)) isUndoing = false;
    return;
  }
  if (isTask1 && !isTask2) {
    MoveToSpotWait();
    return;
  }
  if (isTask2 && !isTask1) {
    // Marks the frame as used, so a MoveToSpot call later in the same frame does not advance the
    // flight again.
    flight_frame_ = platform::Time::frameCount();
    StepFlight();
  }
}

void CoinController::MoveToSpotWait() {
  if (elapsedTime1 == waitTime1) return;
  platform::Transform& own = transform();
  if (elapsedTime1 <= waitTime1) {
    elapsedTime1 += platform::Time::deltaTime();
    const float t = platform::Mathf::Clamp01(elapsedTime1 / waitTime1);
    own.SetPosition(platform::Vector3::Lerp(own.position(), pocketGoto, t));
    own.SetLocalScale(LerpScale(coinScale, coinScaleDown, t));
    return;
  }
  // Reached one call after the time ran past waitTime1, since that step still moved the coin with
  // t clamped to 1.
  elapsedTime1 = waitTime1;
  own.SetPosition(pocketGoto);
  // Without a referee (the tutorial's board) nothing keeps score: the coin ends in its pocket.
  if (!gameManager) {
    gameObject().SetActive(false);
    return;
  }
  if (gameObject().activeSelf()) {
    elapsedTime2 = 0;
    waitTime2 = Constants::COIN_TO_PLAYER_TIME;
    isTask1 = false;
    isTask2 = true;
  }
}

void CoinController::MoveToSpot() {
  if (!isTask2 || isTask1 || flight_frame_ == platform::Time::frameCount()) return;
  flight_frame_ = platform::Time::frameCount();
  StepFlight();
}

void CoinController::StepFlight() {
  if (elapsedTime2 == waitTime2) return;
  platform::Transform& own = transform();
  if (elapsedTime2 <= waitTime2) {
    // Time is added after the move, so the first step has t = 0 and leaves the coin in place.
    const float t = platform::Mathf::Clamp01(elapsedTime2 / waitTime2);
    own.SetPosition(platform::Vector3::Lerp(own.position(), gotoPos, t));
    elapsedTime2 += platform::Time::deltaTime();
    return;
  }
  elapsedTime2 = waitTime2;
  own.SetPosition(gotoPos);
  // Undoes the slide's shrinking, so the coin has its full size when next shown.
  own.SetLocalScale(coinScale);
  isTask1 = false;
  isTask2 = false;
  gameObject().SetActive(false);
}

void CoinController::OnTriggerEnter(platform::Collider& other) {
  // A coin gliding back is a trigger and may cross pockets, so both glides are excluded;
  // isCoinActive keeps one fall from being scored twice.
  if (isResettingCoin || isUndoing || !other.CompareTag("PocketTrigger") || !isCoinActive) return;
  Pocketed(other);
}

void CoinController::Pocketed(platform::Collider& pocket) {
  isCoinActive = false;
  if (platform::Rigidbody* rigidbody = body()) rigidbody->SetVelocity({});
  SetSolid(false);
  const std::string& name = pocket.gameObject().name();
  const platform::Handle<PocketController>* pockets[] = {&pt1Pos, &pt2Pos, &pt3Pos, &pt4Pos};
  for (int i = 0; i < 4; ++i) {
    // Pockets are matched by object name: i = 2 looks for "PT3" and uses pt3Pos.
    if (name != "PT" + std::to_string(i + 1)) continue;
    if (PocketController* spot = pockets[i]->Get()) {
      pocketGoto = spot->transform().position();
      if (spot->isShowingStriker) {
        spot->extraStrikeClaimed();
        if (GameManager* referee = gameManager.Get()) referee->extraStrike();
      }
    }
  }
  // The tray is picked from currentPlayerTurn before the referee hears of the score.
  disappearCoin();
  if (GameManager* referee = gameManager.Get()) referee->updateScoreForPlayer(0, &gameObject());
  if (coinType == CoinKind::COIN_QUEEN) {
    gameObject().SetActive(false);
  } else {
    const platform::Camera* camera = platform::Camera::main();
    if (camera != nullptr) {
      // disappearCoin stored screen coordinates in gotoPos; the flight needs a world point, taken
      // here at the near plane's depth.
      gotoPos = camera->ScreenToWorldPoint({gotoPos.x, gotoPos.y, camera->nearClipPlane()});
    }
    elapsedTime1 = 0;
    waitTime1 = Constants::COIN_POCKET_TIME;
    isTask1 = true;
    isTask2 = false;
  }
  PlayOneShotAudio(audioSource.Get(), sfx_puck_pot, 0.5f);
}

void CoinController::disappearCoin() {
  const GameManager* referee = gameManager.Get();
  TrayRules rules;
  rules.challenge = LocalStorage::getInstance().game_Mode == GAME_MODE::CHALLENGE;
  // Without a referee the rules keep their defaults, apart from the challenge flag read from
  // storage.
  if (referee != nullptr) {
    rules.freeStyle = referee->isFreeStyleMode;
    rules.onTurn = referee->currentPlayerTurn;
    rules.p1Color = referee->BW_P1Color;
    rules.p2Color = referee->BW_P2Color;
  }
  const platform::Handle<platform::RectTransform>* tray = nullptr;
  switch (ChooseTray(rules, coinType)) {
    case TrayTarget::Challenge:
      tray = &challenge_Goto;
      break;
    case TrayTarget::P1Black:
      tray = &p1_GotoB;
      break;
    case TrayTarget::P1White:
      tray = &p1_GotoW;
      break;
    case TrayTarget::P2Black:
      tray = &p2_GotoB;
      break;
    case TrayTarget::P2White:
      tray = &p2_GotoW;
      break;
    case TrayTarget::None:
      break;
  }
  if (tray == nullptr) return;
  if (const platform::RectTransform* target = tray->Get()) {
    const platform::Vector2 screen = platform::RectTransformUtility::PivotScreenPosition(*target);
    gotoPos = {screen.x, screen.y, 0};
  }
}

void CoinController::PlayContact(const platform::AudioClipHandle& clip, float speedSquared) {
  // Volume grows with the square of the speed: 5 gives 0.25 and 10 gives 1.
  PlayOneShotAudio(audioSource.Get(), clip, speedSquared / 100);
}

void CoinController::OnCollisionEnter(const platform::Collision& collision) {
  const platform::Collider* other = collision.collider;
  if (other != nullptr) {
    const float own = collision.velocity.SqrMagnitude();
    const float theirs = collision.otherVelocity.SqrMagnitude();
    // Against a boundary or obstacle the coin's own speed sets the volume; against a coin or
    // striker the other's does, so a resting coin hit at speed 8 still sounds at 0.64.
    if (other->CompareTag("Boundary")) {
      PlayContact(sfx_puck_hits_edge, own);
    } else if (other->CompareTag("Coin")) {
      PlayContact(sfx_puck_hits_puck, theirs);
    } else if (other->CompareTag("Striker")) {
      PlayContact(sfx_striker_hits_puck, theirs);
    } else if (other->CompareTag("Obstacle")) {
      PlayContact(sfx_obstacleHit, own);
    }
  }
  if (platform::GameObject* highlight = coinHighLight.Get()) highlight->SetActive(false);
}

}  // namespace carrom
