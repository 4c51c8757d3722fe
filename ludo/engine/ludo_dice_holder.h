#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace ludo {

// One seat's dice at its corner: the dice button with its face, the rolling animation and the
// arrow that marks the seat in turn.
class Ludo_DiceHolder : public platform::Component {
 public:
  platform::Handle<platform::Button> diceButton;
  platform::Handle<platform::Image> diceFace;  // the face image on the button
  platform::Handle<platform::GameObject> diceAnimator;
  platform::Handle<platform::GameObject> diceArrow;

  // Shown, still, marked, clickable, with this face.
  void showDice(const platform::Sprite& face);
  void animateDice();
  void stopAnimateDice();
  void hideDice();
  void clickBlocked();
  void clickUnBlocked();
  void setDiceValue(const platform::Sprite& face);
};

}  // namespace ludo
