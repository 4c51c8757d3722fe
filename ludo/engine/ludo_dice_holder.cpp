#include "ludo/engine/ludo_dice_holder.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ludo {
namespace {

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void Ludo_DiceHolder::showDice(const platform::Sprite& face) {
  gameObject().SetActive(true);
  SetShown(diceAnimator, false);
  SetShown(diceArrow, true);
  clickUnBlocked();
  setDiceValue(face);
}

void Ludo_DiceHolder::animateDice() {
  SetShown(diceAnimator, true);
  SetShown(diceArrow, false);
}

void Ludo_DiceHolder::stopAnimateDice() {
  SetShown(diceAnimator, false);
}

void Ludo_DiceHolder::hideDice() {
  SetShown(diceAnimator, false);
  SetShown(diceArrow, false);
  gameObject().SetActive(false);
}

void Ludo_DiceHolder::clickBlocked() {
  if (platform::Button* button = diceButton.Get()) button->SetInteractable(false);
}

void Ludo_DiceHolder::clickUnBlocked() {
  if (platform::Button* button = diceButton.Get()) button->SetInteractable(true);
}

void Ludo_DiceHolder::setDiceValue(const platform::Sprite& face) {
  if (platform::Image* image = diceFace.Get()) image->SetSprite(face);
}

}  // namespace ludo
