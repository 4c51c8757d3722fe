/*
 * Casts a sphere of the striker's size along its facing and lays out the aim guide from the hit.
 * Start finds the child parts; updateGuide places them, called by showGuideLines or, in auto mode,
 * by Update. The line and small mark follow the striker even without a hit, while the ring, both
 * markers and the line's length need one. ballRadius changes on the way: it holds the striker's
 * radius for the cast and the ring, then the coin's if a coin was hit.
 */
#include "carrom/guide/guide_system.h"

#include <algorithm>
#include <cmath>

#include "carrom/striker/striker_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {

// The cast's reach and how far the line stops short of the contact.
constexpr float kCastLength = 100;
constexpr float kLineShortfall = 0.18f;
// Below this cut angle the striker's deflection turns only in proportion.
constexpr float kFullTurnCutAngle = 5;

// An absent part gives an empty handle, and the code that uses the parts tests for null, so a
// guide may lack some of them.
template <typename Part>
platform::Handle<Part> PartNamed(platform::Transform& root, std::string_view path) {
  platform::Transform* found = root.Find(path);
  if (found == nullptr) return {};
  if constexpr (std::is_same_v<Part, platform::Transform>) {
    return found;
  } else if constexpr (std::is_same_v<Part, platform::GameObject>) {
    return &found->gameObject();
  } else {
    return found->gameObject().template GetComponentInChildren<Part>(true);
  }
}

// Only the x scale counts: radius 0.5 at scale 0.8 gives 0.4. Without a capsule the result is 0.
float CapsuleRadius(const platform::GameObject& object) {
  const auto* capsule = object.GetComponent<platform::CapsuleCollider>();
  if (capsule == nullptr) return 0;
  return capsule->radius() * object.transform().localScale().x;
}

// A direction in the board's plane, of length 1 (zero stays zero).
platform::Vector3 Flat(platform::Vector3 v) {
  v.y = 0;
  return v.SqrMagnitude() > 0 ? v.Normalized() : v;
}

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float YawOf(platform::Vector3 direction) {
  return std::atan2(direction.x, direction.z) * 180.0f / platform::kPi;
}

void PlaceFlat(platform::Transform* part, platform::Vector3 at, float height, float yaw) {
  if (part == nullptr) return;
  part->SetPosition({at.x, height, at.z});
  part->SetRotation(platform::Quaternion::Euler(0, yaw, 0));
}

}  // namespace

void GuideSystem::Start() {
  FindParts();
  // A colour chosen before the parts were found is remembered in the flag and applied here.
  SetColor(guideLineIsRed ? guideRedColor : guideWhiteColor);
}

void GuideSystem::FindParts() {
  platform::Transform& root = transform();
  guideMainLineTransform = PartNamed<platform::Transform>(root, "guideMainLine");
  guideMainLineRenderer = PartNamed<platform::Image>(root, "guideMainLine/mesh");
  guideColRingTransform = PartNamed<platform::Transform>(root, "guideColRing");
  guideColRingRenderer = PartNamed<platform::Image>(root, "guideColRing/mesh");
  guideDirCueBallTrans = PartNamed<platform::Transform>(root, "guideDirCueBall");
  guideDirCueBallScalerTrans = PartNamed<platform::Transform>(root, "guideDirCueBall/scaler");
  guideDirCueBallRenderer = PartNamed<platform::Image>(root, "guideDirCueBall/scaler/mesh");
  guideDirTargetTrans = PartNamed<platform::Transform>(root, "guideDirTarget");
  guideDirTargetScalerTrans = PartNamed<platform::Transform>(root, "guideDirTarget/scaler");
  guideDirTargetMesh = PartNamed<platform::GameObject>(root, "guideDirTarget/scaler/mesh");
  guideDirTargetRenderer = PartNamed<platform::Image>(root, "guideDirTarget/scaler/mesh");
  guideDirectionSmall = PartNamed<platform::Transform>(root, "guideDirectionSmall");
}

void GuideSystem::Update() {
  if (!isGuideAuto) return;
  if (platform::GameObject* striker = guideFromLocal.Get()) updateGuide(*striker);
}

void GuideSystem::SetPartsShown(bool shown) {
  for (const platform::Handle<platform::Transform>* part :
       {&guideMainLineTransform, &guideDirTargetTrans, &guideColRingTransform,
        &guideDirCueBallTrans, &guideDirectionSmall}) {
    platform::Transform* live = part->Get();
    if (live != nullptr && live->gameObject().activeSelf() != shown) {
      live->gameObject().SetActive(shown);
    }
  }
}

void GuideSystem::showGuideLines(platform::GameObject& striker) {
  // Shown before placing, because updateGuide hides the coin's marker again when the hit is no
  // coin; the reverse order would leave it visible at a wall.
  SetPartsShown(true);
  updateGuide(striker);
}

void GuideSystem::hideGuideLines() {
  SetPartsShown(false);
}

void GuideSystem::updateGuide(platform::GameObject& striker) {
  ballRadius = CapsuleRadius(striker);
  const platform::Transform& body = striker.transform();
  const platform::Vector3 position = body.position();
  const platform::Vector3 forward = Flat(body.forward());
  const float yaw = YawOf(forward);
  if (platform::Transform* line = guideMainLineTransform.Get()) {
    PlaceFlat(line, position, line->position().y, yaw);
  }
  if (platform::Transform* mark = guideDirectionSmall.Get()) {
    mark->SetPosition({position.x, mark->position().y, position.z});
    mark->SetRotation(platform::Quaternion::Euler(90, yaw, 0));
  }
  platform::RaycastHit hit;
  if (!platform::Physics::SphereCast(position, ballRadius, forward, hit, kCastLength,
                                     ballLineLayerMask)) {
    return;
  }
  lineHit = hit;
  const platform::Vector3 normal = Flat(hit.normal);
  // Mirrors the facing about the surface: forward (0, 0, 1) on normal (0, 0, -1) gives (0, 0, -1),
  // straight back.
  const platform::Vector3 reflected =
      forward - normal * (2 * platform::Vector3::Dot(forward, normal));
  guideReflectDirVec =
      reflected.Magnitude() > 0.00001f ? reflected.Normalized() : platform::Vector3::Zero();
  // The striker's centre at contact, one striker radius off the surface; ballRadius must still be
  // the striker's here.
  guideColRingPosVec = hit.point + normal * ballRadius;
  PlaceFlat(guideColRingTransform.Get(), guideColRingPosVec, guideHeight, 0);

  platform::Collider* touched = hit.collider.Get();
  platform::Transform* deflection = guideDirCueBallTrans.Get();
  platform::Transform* target = guideDirTargetTrans.Get();
  if (touched != nullptr && touched->CompareTag("Coin")) {
    coinToBe = &touched->gameObject();
    ballRadius = CapsuleRadius(touched->gameObject());
    const platform::Vector3 travel = -normal;
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(platform::Vector3::Dot(forward, travel), -1.0f, 1.0f);
    guideTempAngle = std::acos(cosine) * 180.0f / platform::kPi;
    const platform::Vector3 contact = hit.point - normal * ballRadius;
    // The sign tells on which side the coin is struck. From (0, 0, 0) facing +z, with normal
    // (-0.6, 0, -0.8) and contact (0.6, 0, 4), side is 2.4 - 0.48 = 1.92, so turn is -90; the coin
    // leaves at yaw 36.9 and the striker at -53.1, at right angles to it.
    const float side = normal.x * (position.z - contact.z) - normal.z * (position.x - contact.x);
    float turn = side > 0 ? -90.0f : side < 0 ? 90.0f : 0.0f;
    // A cut of 2 degrees turns by 90 * 2 / 5 = 36, so near a head-on hit the marker swings over
    // gradually instead of jumping from one side to the other.
    if (guideTempAngle <= kFullTurnCutAngle) turn *= guideTempAngle / kFullTurnCutAngle;
    PlaceFlat(deflection, guideColRingPosVec, guideHeight, YawOf(travel) + turn);
    if (target != nullptr) target->gameObject().SetActive(true);
  } else {
    PlaceFlat(deflection, guideColRingPosVec, guideHeight, YawOf(guideReflectDirVec));
    if (target != nullptr) target->gameObject().SetActive(false);
  }
  PlaceFlat(target, hit.point - normal * ballRadius, guideHeight, YawOf(-normal));
  lastTargetVector = -normal;
  if (platform::Transform* line = guideMainLineTransform.Get()) {
    // A coin already touching the striker leaves no line, never one pointing back.
    const float length = std::max(0.0f, hit.distance - kLineShortfall);
    // Length is the z scale, so a hit at distance 5 gives 4.82, while x and y stay.
    const platform::Vector3 scale = line->localScale();
    line->SetLocalScale({scale.x, scale.y, length});
  }
}

void GuideSystem::setGudieAuto(platform::GameObject& striker) {
  isGuideAuto = true;
  guideFromLocal = &striker;
}

// Stops the following but hides nothing; the parts stay as last placed.
void GuideSystem::setGuideManual() {
  isGuideAuto = false;
  guideFromLocal.Reset();
}

void GuideSystem::SetColor(platform::Color color) {
  // guideDirCueBallRenderer is not in the list, so the deflection marker keeps its own colour.
  for (platform::Image* part :
       {guideMainLineRenderer.Get(), guideDirTargetRenderer.Get(), guideColRingRenderer.Get()}) {
    if (part != nullptr) part->SetColor(color);
  }
}

void GuideSystem::setGuideColorRed() {
  SetColor(guideRedColor);
  guideLineIsRed = true;
}

void GuideSystem::setGuideColorWhite() {
  SetColor(guideWhiteColor);
  guideLineIsRed = false;
}

}  // namespace carrom
