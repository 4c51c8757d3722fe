#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class GameManager;
class StrikerController;

// The aim booster on the match screen: a few shots per match with the full aim guide in place
// of the plain arrow (2 in room matches, 3 in challenge levels, 1 otherwise). A press while a
// person's striker waits switches the guide on; the use counts at the next striker settle.
class PowerAimManager : public platform::Component {
 public:
  platform::Handle<platform::Button> powerAimBtn;
  // The uses left.
  platform::Handle<platform::Text> turnText;
  platform::Handle<platform::GameObject> adOverLay;  // not used
  platform::Handle<GameManager> gameManager;
  // The guide is on for the coming shot.
  bool isActive = false;
  int turns = 0;
  platform::Color activeColor = platform::Color::White();
  platform::Color inActiveColor = platform::Color::White();
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle buttonClickClip;
  platform::Handle<StrikerController> strikerController1;
  platform::Handle<StrikerController> strikerController2;

  void Start() override;

  // The booster button.
  void guideClickAction();
  // One use spent at the striker settle after an activation.
  void guideUsed();
  void updateTurns(int delta);
  // The uses at the match start, by mode.
  void setTurns();
  // A rewarded video's reward: three more uses.
  void rewardedSucces();
  void getMoreTurns() {}
  void rewardedFailure() {}

 private:
  void guideActionCommon();
  void SetButtonColor(platform::Color color);
  void Click();
};

}  // namespace carrom
