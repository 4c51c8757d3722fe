#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/event_handlers.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

namespace carrom {

class FrictionAudioSystem;
class StrikerController;
class StrikerControllerBasic;
class TutorialManager;

// The baseline slider of one striker: while the striker rests on its owner's turn, the
// controller and the body follow the slider's value in x. Holding the knob plays the sliding
// sound. The slider takes moves only while it is shown (showSliderBaseMover) and its owner is
// on turn. In the tutorial (isTutorial) it follows the tutorial's striker instead, whose own rest
// flag decides, and the first release of the knob completes the tutorial's first task.
class StrikerBaseMover : public platform::Component {
 public:
  bool isTutorial = false;
  platform::Handle<TutorialManager> tutorialManager;
  platform::Handle<StrikerController> strikerController;
  platform::Handle<StrikerControllerBasic> strikerControllerBasic;
  platform::Handle<platform::GameObject> strikerVisual;
  platform::Handle<platform::Slider> baseMoverSlider;
  bool isPressed = false;
  platform::Handle<FrictionAudioSystem> frictionAudioSystem;

  void Start() override;
  void Update() override;

  // The knob is held or let go.
  void setPressed();
  void setUnPressed();
  void pauseMusic();
  void stopMusic();
  void showSliderBaseMover();
  void hideSliderBaseMover();
  bool isSliderShown() const { return slider_shown_; }
  // The slider's value changed.
  void strikerBaseMoverValueChange();

 private:
  void FollowTutorialStriker();
  void PlaySlidingSound();

  bool slider_shown_ = true;
};

// Tells the striker's base mover when the knob of its slider is pressed and let go; it sits on
// the slider beside it and takes the same pointer events.
class StrikerSliderPress : public platform::Component,
                           public platform::PointerDownHandler,
                           public platform::PointerUpHandler {
 public:
  platform::Handle<StrikerBaseMover> mover;

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
};

}  // namespace carrom
