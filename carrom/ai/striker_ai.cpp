// The computer players of StrikerController: the offline computer's baseline sweep, the room
// bot's scan from its spots with its wander and its human-like pause, and a third search from
// random stops that nothing starts. Every step is a delayed call by name on the controller, so
// cancelling by name stops a search, and the whole search dies with the match scene.
#include <cmath>
#include <optional>

#include "carrom/ai/ai_controller.h"
#include "carrom/ai/ai_shot.h"
#include "carrom/coins/coin_controller.h"
#include "carrom/coins/coin_kinds.h"
#include "carrom/common/local_storage.h"
#include "carrom/guide/guide_system.h"
#include "carrom/match/game_manager.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "platform/ui/slider.h"

namespace carrom {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Physics;
using platform::RaycastHit;
using platform::Vector3;

using CoinList = std::vector<Handle<GameObject>>;

// The sweep's baseline stops: -1.35, -1.15, ... 1.25.
constexpr float kSweepStart = -1.35f;
// The end lies midway between the last stop, 1.25, and the next sum, 1.45, so rounding in the
// repeated addition can neither add nor drop one of the 14 stops.
constexpr float kSweepEnd = 1.35f;
constexpr float kSweepStep = 0.2f;
constexpr float kRayLength = 100;
// From the turn's start to the search, and from the aim to the offline computer's shot.
constexpr double kThinkDelay = 1;
// Longer than the turn and the ring's growth, 0.5 s each, so both have finished when the shot is
// taken.
constexpr double kCpuAimTime = 2;
constexpr float kTurnTime = 0.5f;
constexpr float kCpuRingGrowTime = 0.5f;
constexpr float kBotRingGrowTime = 0.1f;
// The third search shoots with this ring.
constexpr float kOpRingScale = 0.5f;
constexpr const char* kSkillShotMessage = "Skill Shot +1";

// A capsule collider as a cast takes it: its two points and radius, upright on the board.
struct Capsule {
  Vector3 bottom;
  Vector3 top;
  float radius = 0;
};

// The two points lie half the height below and above the centre: a height of 2 puts them 1 down
// and 1 up. The centre is added to the world position as it stands, without the object's rotation
// or scale. An object without a capsule gives no shape, and the scan passes over it.
std::optional<Capsule> CapsuleOf(const GameObject& object) {
  const auto* capsule = object.GetComponent<platform::CapsuleCollider>();
  if (capsule == nullptr) return std::nullopt;
  const Vector3 up = Vector3::Up();
  Capsule shape;
  shape.bottom = object.transform().position() + capsule->center() - up * (capsule->height() / 2);
  shape.top = shape.bottom + up * capsule->height();
  shape.radius = capsule->radius();
  return shape;
}

float RadiusOf(const GameObject& object) {
  const auto* capsule = object.GetComponent<platform::CapsuleCollider>();
  return capsule != nullptr ? capsule->radius() : 0;
}

// Compares live objects. Callers rule out a null coin first, because a handle that has lost its
// object would otherwise match it.
bool InList(const CoinList& list, const GameObject* coin) {
  for (const Handle<GameObject>& entry : list) {
    if (entry.Get() == coin) return true;
  }
  return false;
}

// The coin a cast met first, or null when it met something else.
GameObject* CoinHit(const RaycastHit& hit) {
  platform::Collider* collider = hit.collider.Get();
  if (collider == nullptr || !collider->CompareTag("Coin")) return nullptr;
  return &collider->gameObject();
}

bool HitsPocket(const RaycastHit& hit) {
  const platform::Collider* collider = hit.collider.Get();
  return collider != nullptr && collider->CompareTag("PocketTrigger");
}

// The facing of a whole-degree turn about the vertical axis.
Vector3 ForwardAt(int degrees) {
  // 0 degrees faces +Z and 90 faces +X; y stays 0, so a cast along it runs level with the board.
  const float turn = static_cast<float>(degrees) * platform::kDeg2Rad;
  return {std::sin(turn), 0, std::cos(turn)};
}

// Every draw in the search comes from the engine's one generator, so adding or reordering a draw
// changes what later ones get under a fixed seed.
platform::Random& Dice() {
  return platform::Engine::Current().random();
}

}  // namespace

// Files a candidate under exactly one list; a pocket shot counts as such even if isBoundary is set
// too. The position x, y, z matters only for hard shots, so the baseline searches pass zeros.
void StrikerController::addToAI_ShotList(Vector3 direction, float distance, float slider,
                                         bool isPocket, bool isHardShot, float x, float y, float z,
                                         bool isBoundary) {
  AI_Shot shot;
  shot.direction = direction;
  shot.distance = distance;
  shot.sliderPos = slider;
  shot.isHardShot = isHardShot;
  shot.strikerPos = {x, y, z};
  if (isPocket) {
    pocketList.push_back(shot);
  } else if (isBoundary) {
    boundaryList.push_back(shot);
  } else {
    nonPocketList.push_back(shot);
  }
}

void StrikerController::SetSlider(float value) {
  StrikerBaseMover* mover = strikerBaseMover.Get();
  platform::Slider* slider = mover != nullptr ? mover->baseMoverSlider.Get() : nullptr;
  if (slider != nullptr) slider->SetValue(value);
}

// Begins a computer turn: sorts the coins in play into what each player may hit, then schedules
// the first search step, the room bot's in an online match and the offline sweep's otherwise. It
// does nothing for a controller that the computer does not play.
void StrikerController::isAIWorking() {
  if (!isControllerAI) return;
  sliderPos = kSweepStart;
  validP1List.clear();
  validP2List.clear();
  pocketList.clear();
  nonPocketList.clear();
  const GameManager* referee = gameManager.Get();
  const bool freeStyle =
      referee != nullptr ? referee->isFreeStyleMode : LocalStorage::getInstance().isFreeStyle;
  // Without a referee the first player has white and the second black.
  const int p1Color = referee != nullptr ? referee->BW_P1Color : CoinKind::COIN_WHITE;
  const int p2Color = referee != nullptr ? referee->BW_P2Color : CoinKind::COIN_BLACK;
  for (const Handle<GameObject>& coin : coinList) {
    GameObject* live = coin.Get();
    if (live == nullptr || !live->activeInHierarchy()) continue;
    const CoinController* controller = live->GetComponent<CoinController>();
    if (controller == nullptr || !controller->isCoinActive) continue;
    const bool queen = controller->coinType == CoinKind::COIN_QUEEN;
    // The queen goes into both lists, and in free style so does each coin in play. Otherwise, with
    // white for the first player, a white coin lands only in validP1List.
    if (freeStyle || queen || controller->coinType == p1Color) validP1List.emplace_back(live);
    if (freeStyle || queen || controller->coinType == p2Color) validP2List.emplace_back(live);
  }
  // Drops a first step still waiting from an earlier call, so that two searches do not start side
  // by side.
  CancelInvoke("isAIWorkingPhase1");
  CancelInvoke("isOPWorkingPhase1");
  if (LocalStorage::getInstance().isOnlineMatch) {
    // The spots go live before the delay, not after it, so that their triggers have time to report
    // coins lying over them before the scan reads isBlocked.
    if (GameObject* holder = AI_Striker_Holder.Get()) holder->SetActive(true);
    opCounter = Dice().Range(0, 10);
    CancelInvoke("isHOPWorkingPhase1");
    Invoke("isHOPWorkingPhase1", kThinkDelay, [this] { isHOPWorkingPhase1(); });
  } else {
    Invoke("isAIWorkingPhase1", kThinkDelay, [this] { isAIWorkingPhase1(); });
  }
  // No distance is chosen yet; FaceAndAim and isHOPWorkingPhase3 both reset this to 0 before
  // SetPower reads it.
  aiDist = -1;
}

// The offline computer.

void StrikerController::isAIWorkingPhase1() {
  // This step and isAIWorkingPhase2 call each other directly, so the entire sweep runs nested
  // inside one delayed call, with no frame between stops. Passing the end is what stops the
  // recursion and moves on to the choice.
  if (sliderPos >= kSweepEnd) {
    isAIWorkingPhase3();
    return;
  }
  SetSlider(sliderPos);
  sliderPos += kSweepStep;
  isAIWorkingPhase2();
}

void StrikerController::isAIWorkingPhase2() {
  SweepStop();
  isAIWorkingPhase1();
}

// Looks for pocket shots at the coins of the player on turn and, only when there are none, adds
// one plain shot at a random coin. A stop therefore yields either pocket shots or at most one
// non-pocket shot.
void StrikerController::SweepStop() {
  const GameObject* striker = visualObject.Get();
  // A blocked striker adds no candidate. If that holds for the whole sweep, both lists stay empty
  // and FaceAndAim gets no shot.
  if (isStrikerBlocked || striker == nullptr) return;
  // Every stop casts from where the body stood when the sweep began: it follows the slider
  // only on later frames.
  const Vector3 from = striker->transform().position();
  const float radius = RadiusOf(*striker);
  const GameManager* referee = gameManager.Get();
  const bool freeStyle = referee == nullptr || referee->isFreeStyleMode;
  const bool secondOnTurn = referee != nullptr && referee->currentPlayerTurn == TURN::PLAYER_2;
  const CoinList& onTurn = secondOnTurn ? validP2List : validP1List;

  // A cast from the striker toward the listed coin meets a coin of the list first, and that
  // coin's path from the contact on meets a pocket.
  const auto pocketShot = [&](const GameObject& coin, const CoinList& list, bool sphere,
                              const char* found) {
    // The coin aimed at and the coin struck may differ: a nearer coin of the same list still
    // counts, and its path is the one tested, while the distance recorded is to the coin aimed at.
    const Vector3 target = coin.transform().position();
    RaycastHit hit;
    const bool met = sphere ? Physics::SphereCast(from, radius, target - from, hit)
                            : Physics::Raycast(from, target - from, hit, kRayLength);
    GameObject* struck = met ? CoinHit(hit) : nullptr;
    if (struck == nullptr || !InList(list, struck)) return false;
    if (found != nullptr) platform::Log::Info(found);
    // The struck coin is taken to leave along the line from the contact through its centre:
    // touched at z = 1.0 with its centre at z = 1.2 and the same x, it heads toward +Z.
    const Vector3 centre = struck->transform().position();
    RaycastHit onward;
    const bool reached =
        sphere ? Physics::SphereCast(hit.point, RadiusOf(*struck), centre - hit.point, onward)
               : Physics::Raycast(centre, centre - hit.point, onward, kRayLength);
    if (!reached || !HitsPocket(onward)) return false;
    if (sphere) platform::Log::Info("found pocket");
    addToAI_ShotList(hit.point - from, Vector3::Distance(from, target), sliderPos, true, false, 0,
                     0, 0, false);
    return true;
  };

  bool pocketed = false;
  if (freeStyle) {
    for (const Handle<GameObject>& coin : validP1List) {
      if (const GameObject* live = coin.Get()) {
        // The call stands before the "or" so that it runs for each coin; with pocketed first, the
        // search would end at the first pocket shot and leave the choice fewer candidates.
        pocketed = pocketShot(*live, validP1List, true, "ValidBlacks Contrains") || pocketed;
      }
    }
    if (!pocketed) {
      for (const Handle<GameObject>& coin : validP2List) {
        const GameObject* live = coin.Get();
        // Unlike the pass over validP1List, this one stops at its first pocket shot.
        if (live != nullptr && pocketShot(*live, validP2List, true, "whiteCointains")) {
          pocketed = true;
          break;
        }
      }
    }
  } else {
    for (const Handle<GameObject>& coin : onTurn) {
      if (const GameObject* live = coin.Get()) {
        pocketed = pocketShot(*live, onTurn, false, nullptr) || pocketed;
      }
    }
  }
  if (pocketed) return;

  // No pocket from here: some coin of the list, straight on.
  const CoinList& fallback = freeStyle ? (validP1List.empty() ? validP2List : validP1List) : onTurn;
  if (fallback.empty()) return;
  // The range excludes its upper bound, so the pick is a valid index, given the emptiness check
  // above. The path to this coin is not tested.
  const int pick = Dice().Range(0, static_cast<int>(fallback.size()));
  const GameObject* coin = fallback[static_cast<std::size_t>(pick)].Get();
  if (coin == nullptr) return;
  const Vector3 target = coin->transform().position();
  addToAI_ShotList(target - from, Vector3::Distance(from, target), sliderPos, false, false, 0, 0, 0,
                   false);
}

// Shared end of both baseline searches: turns the striker, sets the power and grows the ring. With
// no shot the striker keeps its facing and aiDist stays 0, which SetPower turns into half the
// longest pull: 0.75, a force of 9000.
void StrikerController::FaceAndAim(const std::optional<AI_Shot>& shot) {
  aiDist = 0;
  // Stays raised through the aim until ShootAsComputer lowers it.
  isAiFinalPhase = true;
  GameObject* striker = visualObject.Get();
  if (shot.has_value()) {
    SetSlider(shot->sliderPos);
    if (striker != nullptr) {
      platform::DORotateQuaternion(striker->transform(), YawTowards(shot->direction), kTurnTime);
    }
    aiDist = shot->distance;
  }
  // Must come before the ring's scale is worked out, since it replaces aiDist with the clamped
  // distance that the scale is computed from.
  SetPower();
  GameObject* ring = powerCircleObject.Get();
  const std::optional<float> scale = ai_rules::CpuRingScale(Tuning(), aiDist);
  // No scale means the ring would grow too large; it then keeps the size it has.
  if (ring != nullptr && scale.has_value()) {
    platform::DOScale(ring->transform(), *scale, kCpuRingGrowTime);
  }
}

void StrikerController::SetPower() {
  platform::Log::Infof("DISTANCE : {}", aiDist);
  aiDist = ai_rules::ClampedDistance(Tuning(), aiDist);
  thrust = ai_rules::ThrustFor(Tuning(), aiDist);
}

void StrikerController::isAIWorkingPhase3() {
  FaceAndAim(ai_rules::ChooseCpuShot(pocketList, nonPocketList));
  // Leaves at most one shot pending if this step is reached again.
  CancelInvoke("isAIWorkingPhase4");
  Invoke("isAIWorkingPhase4", kCpuAimTime, [this] { isAIWorkingPhase4(); });
}

void StrikerController::isAIWorkingPhase4() {
  ShootAsComputer(0);
}

void StrikerController::ShootAsComputer(float ringScale) {
  // The growth is stopped first, or a tween still running would overwrite the scale set after the
  // launch.
  if (GameObject* ring = powerCircleObject.Get()) platform::DOKill(ring->transform());
  isAiFinalPhase = false;
  isStrikerBlocked = false;
  Launch();
  if (GameObject* ring = powerCircleObject.Get()) {
    ring->transform().SetLocalScale({ringScale, ringScale, ringScale});
  }
}

// The room bot.

void StrikerController::isHOPWorkingPhase1() {
  // The bot does not sweep its slider: the striker is centred, and the casts start from the fixed
  // spots instead.
  SetSlider(0);
  isHOPWorkingPhase2();
}

void StrikerController::isHOPWorkingPhase2() {
  // The scan completes within this call, so the wander that follows is only for show and adds no
  // candidates.
  ScanFromSpots();
  // Must be set before the call below, which returns at once while it is false.
  isStrikerAnimating = true;
  animateStriker();
  CancelInvoke("isHOPWorkingPhase3");
  Invoke("isHOPWorkingPhase3", Dice().Range(1.0f, 2.0f), [this] { isHOPWorkingPhase3(); });
}

// Casts each free spot's capsule in 360 directions, one degree apart, and files the usable hits as
// hard shots that carry the spot's position. A hit on a coin the player may not play, or on
// anything that is neither coin nor boundary, is dropped.
void StrikerController::ScanFromSpots() {
  const GameManager* referee = gameManager.Get();
  const bool freeStyle = referee == nullptr || referee->isFreeStyleMode;
  const bool secondOnTurn = referee != nullptr && referee->currentPlayerTurn == TURN::PLAYER_2;
  const CoinList& onTurn = secondOnTurn ? validP2List : validP1List;
  for (const Handle<GameObject>& entry : AI_Striker_List) {
    const GameObject* spot = entry.Get();
    if (spot == nullptr) continue;
    const Ai_Controller* marker = spot->GetComponent<Ai_Controller>();
    // A spot without a marker counts as free.
    if (marker != nullptr && marker->isBlocked) continue;
    const std::optional<Capsule> capsule = CapsuleOf(*spot);
    if (!capsule.has_value()) continue;
    const Vector3 at = spot->transform().position();
    for (int degrees = 0; degrees < 360; ++degrees) {
      RaycastHit hit;
      if (!Physics::CapsuleCast(capsule->bottom, capsule->top, capsule->radius, ForwardAt(degrees),
                                hit)) {
        continue;
      }
      const platform::Collider* collider = hit.collider.Get();
      if (collider == nullptr) continue;
      if (collider->CompareTag("Boundary")) {
        // Measured to the position of the boundary object, not to the point of contact, so hits
        // along one wall share the same reach from a given spot.
        const float reach = Vector3::Distance(at, collider->transform().position());
        addToAI_ShotList(hit.point - at, reach, sliderPos, false, true, at.x, at.y, at.z, true);
        continue;
      }
      GameObject* coin = CoinHit(hit);
      if (coin == nullptr || (!freeStyle && !InList(onTurn, coin))) continue;
      const std::optional<Capsule> coinShape = CapsuleOf(*coin);
      if (!coinShape.has_value()) continue;
      const Vector3 path = hit.point - at;
      RaycastHit onward;
      // Here the coin's own capsule is cast along the striker's direction of travel, whereas the
      // offline sweep follows the line from the contact through the coin's centre.
      const bool pocket = Physics::CapsuleCast(coinShape->bottom, coinShape->top, coinShape->radius,
                                               path, onward) &&
                          HitsPocket(onward);
      if (pocket) {
        if (auto* controller = coin->GetComponent<CoinController>()) {
          // The collider is known to be there, as HitsPocket has just checked it. When several
          // directions pocket the same coin, the last one scanned decides the destination.
          controller->destinationVector = onward.collider->transform().position();
        }
      }
      const float reach = Vector3::Distance(at, coin->transform().position());
      addToAI_ShotList(path, reach, sliderPos, pocket, true, at.x, at.y, at.z, false);
    }
  }
}

// Moves the slider to a random stop and schedules itself again after 0.2 to 1 s, until
// isStrikerAnimating is lowered or the pending call is cancelled. With no stops listed the wander
// ends at once.
void StrikerController::animateStriker() {
  if (!isStrikerAnimating || sliderOPList.empty()) return;
  const int stop = Dice().Range(0, static_cast<int>(sliderOPList.size()));
  SetSlider(sliderOPList[static_cast<std::size_t>(stop)]);
  CancelInvoke("animateStriker");
  Invoke("animateStriker", Dice().Range(0.2f, 1.0f), [this] { animateStriker(); });
}

// Ends the wander, chooses from the scanned shots and plays the aim: turn and move to the spot,
// hide the glow, grow the ring. The moves take at most 0.5 s, well inside the 2.4 s or more before
// isHOPWorkingPhase4 shoots.
void StrikerController::isHOPWorkingPhase3() {
  // The wander ends where it stands: its glide stops too, so the bot shoots from its spot.
  isStrikerAnimating = false;
  CancelInvoke("animateStriker");
  GameObject* striker = visualObject.Get();
  // Has to precede the turn and the move started below on the same transform, or it would kill
  // those too.
  if (striker != nullptr) platform::DOKill(striker->transform());
  for (const Handle<GameObject>& entry : AI_Striker_List) {
    if (GameObject* spot = entry.Get()) {
      // Flags are cleared by hand, so a coin that moves while the spots are switched off does not
      // leave one marked for the next turn.
      if (auto* marker = spot->GetComponent<Ai_Controller>()) marker->isBlocked = false;
    }
  }
  if (GameObject* holder = AI_Striker_Holder.Get()) holder->SetActive(false);
  aiDist = 0;
  isAiFinalPhase = true;

  // With no candidate at all (every spot blocked) the bot shoots straight ahead, as the
  // offline computer does.
  const std::optional<AI_Shot> shot =
      ai_rules::ChooseBotShot(pocketList, nonPocketList, boundaryList, Dice());
  if (shot.has_value()) {
    if (striker != nullptr) {
      platform::DORotateQuaternion(striker->transform(), YawTowards(shot->direction), kTurnTime);
    }
    aiDist = shot->distance;
  }
  SetPower();
  // Uses the clamped distance SetPower has just stored: with no shot that is 0.75, which is below
  // the smallest ring and so gives 0.9.
  const float ringScale = ai_rules::BotRingScale(Tuning(), aiDist);

  const float settle = Dice().Range(0.2f, 0.4f);
  platform::Sequence aim = platform::Tweens::NewSequence();
  // Scanned shots are all hard shots, so the striker glides to the spot it was scanned from. The
  // other branch waits for the same time, which keeps the glow and the ring on schedule.
  if (shot.has_value() && shot->isHardShot && striker != nullptr) {
    aim.Append(platform::DOMove(striker->transform(), shot->strikerPos, settle));
    // The ring and the touch area sit on the controller: they come along at once.
    Vector3 place = transform().position();
    // Only x follows the spot: a controller at (0, 0, -2) with a spot at x = 0.4 goes to (0.4, 0,
    // -2).
    place.x = shot->strikerPos.x;
    transform().SetPosition(place);
  } else {
    if (shot.has_value()) SetSlider(shot->sliderPos);
    aim.AppendInterval(settle);
  }
  // The callback runs after this method has returned, so it holds a handle and checks it instead
  // of keeping a pointer to an object that may be gone by then.
  platform::Handle<GameObject> glow = glowCircleObject;
  aim.AppendCallback([glow] {
    if (GameObject* live = glow.Get()) live->SetActive(false);
  });
  if (GameObject* ring = powerCircleObject.Get()) {
    aim.Append(platform::DOScale(ring->transform(), ringScale, kBotRingGrowTime));
  }
  aim.SetLink(gameObject());

  GuideSystem* guide = guideSystem.Get();
  if (guide != nullptr && striker != nullptr) {
    // The guide's object is switched on here whatever the referee's setting; isHOPWorkingPhase4
    // puts that setting back.
    guide->gameObject().SetActive(true);
    guide->showGuideLines(*striker);
    guide->setGudieAuto(*striker);
  }
  CancelInvoke("isHOPWorkingPhase4");
  Invoke("isHOPWorkingPhase4", Dice().Range(2.4f, 4.2f), [this] { isHOPWorkingPhase4(); });
  if (shot.has_value() && shot->isReboundShot) {
    if (GameManager* referee = gameManager.Get()) referee->showHappyMessage(kSkillShotMessage);
  }
}

// Puts the guide away before the shot. With a referee its object returns to the isGuideActive
// setting; without one it is left as it is.
void StrikerController::isHOPWorkingPhase4() {
  if (GuideSystem* guide = guideSystem.Get()) {
    guide->hideGuideLines();
    guide->setGuideManual();
    if (const GameManager* referee = gameManager.Get(); referee != nullptr) {
      guide->gameObject().SetActive(referee->isGuideActive);
    }
  }
  ShootAsComputer(0);
}

// The search from random stops, which nothing starts.

void StrikerController::isOPWorkingPhase1() {
  if (opCounter >= maxOpCounter || sliderOPList.empty()) {
    isOPWorkingPhase3();
    return;
  }
  const int stop = Dice().Range(0, static_cast<int>(sliderOPList.size()));
  sliderPos = sliderOPList[static_cast<std::size_t>(stop)];
  SetSlider(sliderPos);
  ++opCounter;
  isOPWorkingPhase2();
}

void StrikerController::isOPWorkingPhase2() {
  const GameObject* striker = visualObject.Get();
  if (!isStrikerBlocked && striker != nullptr) {
    const GameManager* referee = gameManager.Get();
    const bool secondOnTurn = referee != nullptr && referee->currentPlayerTurn == TURN::PLAYER_2;
    const CoinList& onTurn = secondOnTurn ? validP2List : validP1List;
    const Vector3 from = striker->transform().position();
    for (int degrees = 0; degrees < 360; ++degrees) {
      RaycastHit hit;
      if (!Physics::Raycast(from, ForwardAt(degrees) * 5 - from, hit, kRayLength)) continue;
      GameObject* coin = CoinHit(hit);
      if (coin == nullptr || !InList(onTurn, coin)) continue;
      const Vector3 centre = coin->transform().position();
      RaycastHit onward;
      const bool pocket =
          Physics::Raycast(centre, centre - hit.point, onward, kRayLength) && HitsPocket(onward);
      addToAI_ShotList(hit.point - from, Vector3::Distance(from, centre), sliderPos, pocket, false,
                       0, 0, 0, false);
    }
  }
  CancelInvoke("isOPWorkingPhase1");
  Invoke("isOPWorkingPhase1", Dice().Range(0.2f, 0.8f), [this] { isOPWorkingPhase1(); });
}

void StrikerController::isOPWorkingPhase3() {
  FaceAndAim(ai_rules::ChooseCpuShot(pocketList, nonPocketList));
  CancelInvoke("isOPWorkingPhase4");
  Invoke("isOPWorkingPhase4", kCpuAimTime, [this] { isOPWorkingPhase4(); });
}

void StrikerController::isOPWorkingPhase4() {
  ShootAsComputer(kOpRingScale);
}

// Only the first and fourth steps ever wait as delayed calls; the second and third are called
// directly. Cancelling during the aim leaves the striker turned and the power set, but no shot
// follows.
void StrikerController::cancelCpuInvokes() {
  for (const char* step :
       {"isAIWorkingPhase1", "isAIWorkingPhase2", "isAIWorkingPhase3", "isAIWorkingPhase4"}) {
    CancelInvoke(step);
  }
}

void StrikerController::cancelOnlineInvokes() {
  for (const char* step :
       {"isOPWorkingPhase1", "isOPWorkingPhase2", "isOPWorkingPhase3", "isOPWorkingPhase4"}) {
    CancelInvoke(step);
  }
}

// The wander is in the list because it schedules itself again and would go on moving the slider
// after the search had stopped. Only delayed calls are cancelled: running tweens,
// isStrikerAnimating and isAiFinalPhase stay as they are.
void StrikerController::cancelHardOnlineInvokes() {
  for (const char* step : {"isHOPWorkingPhase1", "isHOPWorkingPhase2", "isHOPWorkingPhase3",
                           "isHOPWorkingPhase4", "animateStriker"}) {
    CancelInvoke(step);
  }
}

}  // namespace carrom
