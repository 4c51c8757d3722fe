/*
 * Gives each digit button its ID and caption from its place in the list.
 */
#include "sudoku/widgets/yv_slot_picker.h"

#include <string>

#include "platform/ui/text.h"
#include "sudoku/widgets/yv_item_slot_picker.h"

namespace hub {

void YV_SlotPicker::Start() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    YV_ItemSlotPicker* item = _items[i].Get();
    // An unset entry still uses up its digit.
    if (item == nullptr) continue;
    item->ID = PickerItemFor(static_cast<int>(i) + 1);
    if (platform::Text* label = item->Text.Get()) label->SetText(std::to_string(i + 1));
  }
}

}  // namespace hub
