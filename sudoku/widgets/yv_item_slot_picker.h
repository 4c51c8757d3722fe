#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "sudoku/board/picker_items.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace hub {

// One digit button of the digit row, with the count of its digit still to place.
class YV_ItemSlotPicker : public platform::Component {
 public:
  PICKER_ITEMS ID = PICKER_ITEMS::EMPTY;
  platform::Handle<platform::Text> Text;
  platform::Handle<platform::Button> Button;
  platform::Handle<platform::Text> TextLeft;  // may be missing

  int Digit() const { return static_cast<int>(ID); }

  // The button's tap: the controller places (or notes) this digit.
  void Click_Action();
  // A digit whose copies are all on the board disappears from the row; it comes back when
  // one is freed.
  void UpdateCounter(int totalAllowed, int placedCount);
};

}  // namespace hub
