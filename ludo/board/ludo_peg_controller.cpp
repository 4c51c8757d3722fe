/*
 * Holds one peg's progress and place, and moves it by tweens. The ground position lives in the UI
 * element and the height in height_, which jumps change and FixedUpdate turns into a scale. The
 * fan-out borrows the element through layOut without touching pegCurrentPosition, so resetOverlap
 * can put the peg back. Taps and captures are passed to the turn engine, if there is one.
 */
#include "ludo/board/ludo_peg_controller.h"

#include <cmath>

#include "ludo/engine/ludo_game_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/effects.h"

namespace ludo {
namespace {

constexpr float kLayOutSeconds = 0.1f;
constexpr float kCaptureJumpPower = 15;
constexpr float kCaptureJumpSeconds = 0.4f;

}  // namespace

void Ludo_Peg_Controller::Start() {
  isPegInHouse = true;
  pegCurrentValue = pegStartValue;
  platform::Transform* button = transform().Find("Canvas/PegClicked");
  clickButton = button != nullptr ? &button->gameObject() : nullptr;
  platform::Transform* marker = transform().Find("ActivePeg");
  activePeg = marker != nullptr ? &marker->gameObject() : nullptr;
  pegOriginalScale = transform().localScale();
  // The place where the peg stands now becomes its house, so it must be there when Start runs.
  pegHomePosition = position();
  pegCurrentPosition = position();
  if (platform::GameObject* shown = activePeg.Get()) shown->SetActive(false);
}

void Ludo_Peg_Controller::FixedUpdate() {
  if (isOverLapping) return;
  // Height is compared with a small tolerance because it comes from float arithmetic. Between
  // jumps the original scale is written again on each step, which also undoes the fan-out's scale
  // once the flag is cleared.
  const bool jumping = std::fabs(height_ - pegHomePosition.y) > 1e-4f;
  transform().SetLocalScale(jumping ? platform::Vector3{kJumpScale, kJumpScale, kJumpScale}
                                    : pegOriginalScale);
}

void Ludo_Peg_Controller::setPegActive() {
  if (platform::GameObject* button = clickButton.Get()) button->SetActive(true);
  if (platform::GameObject* marker = activePeg.Get()) marker->SetActive(true);
}

void Ludo_Peg_Controller::setPegInactive() {
  if (platform::GameObject* button = clickButton.Get()) button->SetActive(false);
  if (platform::GameObject* marker = activePeg.Get()) marker->SetActive(false);
}

void Ludo_Peg_Controller::onPegClicked() {
  if (Ludo_GameManager* engine = Ludo_GameManager::instance.Get()) engine->onPegClicked(*this);
}

void Ludo_Peg_Controller::pegReset() {
  backInHouse();
  SetPosition(pegHomePosition);
}

void Ludo_Peg_Controller::pegKilled() {
  // This must come before the new jump is stored, since it kills whatever jump_home_ holds. The
  // peg's state and resting place are those of the house at once, while the element is still on
  // its way.
  backInHouse();
  jump_home_ = jumpTo(pegHomePosition, kCaptureJumpPower, 1, kCaptureJumpSeconds);
  // At once, not when the jump lands: the capture's extra turn must come before the mover's
  // arrival hands the turn over.
  if (Ludo_GameManager* engine = Ludo_GameManager::instance.Get()) engine->pegKilled(*this);
}

void Ludo_Peg_Controller::resetOverlap() {
  // Running tweens are stopped before the peg is placed, or they would go on pulling it away from
  // its resting place.
  stopLayingOut();
  jump_home_.Kill();
  isOverLapping = false;
  SetPosition(pegCurrentPosition);
}

platform::Vector3 Ludo_Peg_Controller::position() const {
  const platform::Vector2 ground = transformAs<platform::RectTransform>().anchoredPosition();
  // The element's second axis is the board's z: an anchored position of (3, -2) at height 0 reads
  // as (3, 0, -2).
  return {ground.x, height_, ground.y};
}

void Ludo_Peg_Controller::SetPosition(platform::Vector3 place) {
  transformAs<platform::RectTransform>().SetAnchoredPosition({place.x, place.z});
  height_ = place.y;
}

platform::Sequence Ludo_Peg_Controller::jumpTo(platform::Vector3 place, float power, int jumps,
                                               float duration) {
  auto& rect = transformAs<platform::RectTransform>();
  platform::Sequence jump = platform::Tweens::NewSequence();
  jump.Append(
      platform::DOAnchorPos(rect, {place.x, place.z}, duration).SetEase(platform::Ease::Linear));
  // The callback holds a handle and not a bare pointer, so a step that runs after the peg is gone
  // does nothing.
  platform::Handle<Ludo_Peg_Controller> self(this);
  // Height is measured from the target's level, not from where the peg is now. Join runs this
  // beside the ground move, and the equal durations end both together.
  const float ground = place.y;
  jump.Join(platform::Tweens::Float(0, 1, duration, [self, ground, power, jumps](float t) {
              if (Ludo_Peg_Controller* peg = self.Get()) {
                peg->height_ = ground + power * platform::tween_detail::JumpHeight(t, jumps);
              }
            }).SetEase(platform::Ease::Linear));
  jump.SetLink(gameObject());
  return jump;
}

void Ludo_Peg_Controller::layOut(platform::Vector3 place, platform::Vector3 scale, bool atOnce) {
  stopLayingOut();
  if (atOnce) {
    // Only x and z are used; the height stays as it is.
    transformAs<platform::RectTransform>().SetAnchoredPosition({place.x, place.z});
    transform().SetLocalScale(scale);
  } else {
    lay_move_ = platform::DOAnchorPos(transformAs<platform::RectTransform>(), {place.x, place.z},
                                      kLayOutSeconds);
    lay_scale_ = platform::DOScale(transform(), scale, kLayOutSeconds);
  }
  // Set even while the tweens still run, because FixedUpdate would otherwise overwrite the scale
  // that they are changing.
  isOverLapping = true;
}

void Ludo_Peg_Controller::backInHouse() {
  stopLayingOut();
  jump_home_.Kill();
  pegCurrentValue = 0;
  hasReached = false;
  isPegInHouse = true;
  pegCurrentPosition = pegHomePosition;
}

void Ludo_Peg_Controller::stopLayingOut() {
  lay_move_.Kill();
  lay_scale_.Kill();
}

}  // namespace ludo
