/*
 * Switches the parts of one dice display on and off. showDice sets all of them, so it needs no
 * particular state beforehand, while the other calls change fewer.
 */
#include "ludo/engine/ludo_dice_holder.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ludo {
void Ludo_DiceHolder::showDice(const platform::Sprite& face) {
  gameObject().SetActive(true);
  platform::SetActive(diceAnimator, false);
  platform::SetActive(diceArrow, true);
  clickUnBlocked();
  setDiceValue(face);
}

void Ludo_DiceHolder::animateDice() {
  // Clicks are left as they are; blocking them during the roll takes a separate clickBlocked.
  platform::SetActive(diceAnimator, true);
  platform::SetActive(diceArrow, false);
}

void Ludo_DiceHolder::stopAnimateDice() {
  platform::SetActive(diceAnimator, false);
}

void Ludo_DiceHolder::hideDice() {
  platform::SetActive(diceAnimator, false);
  platform::SetActive(diceArrow, false);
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
