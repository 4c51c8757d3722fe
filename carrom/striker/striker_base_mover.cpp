/*
 * Moves the resting striker along its baseline from a slider's value. For a person, Update copies
 * the value each frame to the controller and the body; for the online second player, the slider's
 * change event does it and the body glides instead. StrikerSliderPress sets isPressed through the
 * mover, and Update turns that flag into the sliding sound. Showing or hiding the slider sets a
 * flag that Update combines with the turn.
 */
#include "carrom/striker/striker_base_mover.h"

#include "carrom/common/local_storage.h"
#include "carrom/striker/friction_audio_system.h"
#include "carrom/striker/striker_controller.h"
#include "carrom/tutorial/striker_controller_basic.h"
#include "carrom/tutorial/tutorial_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/slider.h"

namespace carrom {
namespace {

// In an online match PLAYER_2 is driven through the slider's change event, so Update must leave
// its position alone.
bool BotMovesIt(const StrikerController& striker) {
  return LocalStorage::getInstance().isOnlineMatch && striker.thisPlayer == TURN::PLAYER_2;
}

void SetX(platform::Transform& transform, float x) {
  platform::Vector3 position = transform.position();
  position.x = x;
  transform.SetPosition(position);
}

}  // namespace

void StrikerBaseMover::Start() {
  if (!strikerController) strikerController = GetComponent<StrikerController>();
  if (!strikerControllerBasic) strikerControllerBasic = GetComponent<StrikerControllerBasic>();
  if (!frictionAudioSystem) frictionAudioSystem = GetComponent<FrictionAudioSystem>();
  if (!strikerVisual) {
    if (StrikerController* striker = strikerController.Get()) strikerVisual = striker->visualObject;
    // Runs second, so the tutorial striker's body wins when both controllers are present.
    if (StrikerControllerBasic* basic = strikerControllerBasic.Get())
      strikerVisual = basic->visualObject;
  }
  if (platform::Slider* slider = baseMoverSlider.Get()) {
    // The subscription holds a handle rather than this, so an event that arrives after the mover
    // is gone does nothing.
    platform::Handle<StrikerBaseMover> self(this);
    slider->onValueChanged.Subscribe([self](float) {
      if (StrikerBaseMover* live = self.Get()) live->strikerBaseMoverValueChange();
    });
  }
}

void StrikerBaseMover::Update() {
  if (isTutorial) {
    FollowTutorialStriker();
    PlaySlidingSound();
    return;
  }
  StrikerController* striker = strikerController.Get();
  platform::Slider* slider = baseMoverSlider.Get();
  if (striker == nullptr || slider == nullptr) return;
  const bool ownersTurn = striker->IsOwnersTurn();
  // Set anew each frame, so the slider locks as soon as the turn passes and opens again without a
  // further show call.
  slider->SetInteractable(slider_shown_ && ownersTurn);
  if (striker->isStrikerRested && ownersTurn && !BotMovesIt(*striker)) {
    const float x = slider->value();
    SetX(striker->transform(), x);
    // The body gets its own write, so it follows whether or not it sits under the controller in
    // the hierarchy.
    if (platform::GameObject* body = strikerVisual.Get()) SetX(body->transform(), x);
  }
  PlaySlidingSound();
}

void StrikerBaseMover::FollowTutorialStriker() {
  StrikerControllerBasic* striker = strikerControllerBasic.Get();
  platform::Slider* slider = baseMoverSlider.Get();
  if (striker == nullptr || slider == nullptr) return;
  slider->SetInteractable(slider_shown_);
  // There is no turn to check here; the rest flag alone keeps the slider from dragging a striker
  // that has been shot.
  if (!striker->isStrikerRested) return;
  const float x = slider->value();
  SetX(striker->transform(), x);
  if (platform::GameObject* body = strikerVisual.Get()) SetX(body->transform(), x);
}

void StrikerBaseMover::PlaySlidingSound() {
  if (FrictionAudioSystem* sound = frictionAudioSystem.Get()) {
    if (isPressed) {
      sound->playAudioClip(0.2f);
    } else {
      sound->pauseMusic();
    }
  }
}

void StrikerBaseMover::setPressed() {
  isPressed = true;
}

void StrikerBaseMover::setUnPressed() {
  isPressed = false;
  // Silences the loop at once instead of waiting for the next Update.
  pauseMusic();
  TutorialManager* tutorial = isTutorial ? tutorialManager.Get() : nullptr;
  if (tutorial != nullptr && !tutorial->task1) {
    // Set before the check runs, so taskChecker sees the task as done and later releases skip this
    // block.
    tutorial->task1 = true;
    tutorial->taskChecker();
  }
}

void StrikerBaseMover::pauseMusic() {
  if (FrictionAudioSystem* sound = frictionAudioSystem.Get()) sound->pauseMusic();
}

void StrikerBaseMover::stopMusic() {
  if (FrictionAudioSystem* sound = frictionAudioSystem.Get()) sound->stopMusic();
}

void StrikerBaseMover::showSliderBaseMover() {
  slider_shown_ = true;
}

void StrikerBaseMover::hideSliderBaseMover() {
  slider_shown_ = false;
  // Locks the slider in this frame; Update keeps it locked through the flag.
  if (platform::Slider* slider = baseMoverSlider.Get()) slider->SetInteractable(false);
}

void StrikerBaseMover::strikerBaseMoverValueChange() {
  StrikerController* striker = strikerController.Get();
  platform::Slider* slider = baseMoverSlider.Get();
  // A person's slider also raises this event, but its striker is moved in Update.
  if (striker == nullptr || slider == nullptr || !BotMovesIt(*striker)) return;
  const float x = slider->value();
  SetX(striker->transform(), x);
  if (platform::GameObject* body = strikerVisual.Get()) {
    // The controller jumps to x at once while the body takes 0.2 to 0.4 s to get there. Were
    // Update to write the body's x for this striker too, it would override the tween each frame.
    const float duration = platform::Engine::Current().random().Range(0.2f, 0.4f);
    platform::DOMoveX(body->transform(), x, duration);
  }
}

void StrikerSliderPress::OnPointerDown(platform::PointerEventData&) {
  const platform::Slider* slider = GetComponent<platform::Slider>();
  // A locked slider still gets pointer events, so the press is dropped here to keep the sound off.
  if (slider != nullptr && !slider->interactable()) return;
  if (StrikerBaseMover* live = mover.Get()) live->setPressed();
}

void StrikerSliderPress::OnPointerUp(platform::PointerEventData&) {
  // Not tied to the slider being interactable: if it locks while the knob is held, the release
  // must still clear isPressed, or the sound would go on.
  if (StrikerBaseMover* live = mover.Get()) live->setUnPressed();
}

}  // namespace carrom
