/*
 * Passes a digit button's tap to the game controller and shows how many copies of its digit are
 * left to place.
 */
#include "sudoku/widgets/yv_item_slot_picker.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sudoku/game/yv_game_manager.h"

namespace hub {

void YV_ItemSlotPicker::Click_Action() {
  YV_GameManager::instance->SetPicker(this);
}

void YV_ItemSlotPicker::UpdateCounter(int totalAllowed, int placedCount) {
  platform::Text* left_label = TextLeft.Get();
  // Without this label the method ends here, so the button's state and scale stay as they were.
  if (left_label == nullptr) return;
  const int left = totalAllowed - placedCount;
  platform::Button* button = Button.Get();
  // Nine allowed and nine placed leave 0; a surplus gives a negative count and hides the button
  // too.
  if (left <= 0) {
    left_label->SetText("");
    if (button != nullptr) button->SetInteractable(false);
    transform().SetLocalScale(platform::Vector3::Zero());
  } else {
    left_label->SetText(std::to_string(left));
    if (button != nullptr) button->SetInteractable(true);
    transform().SetLocalScale(platform::Vector3::One());
  }
}

}  // namespace hub
