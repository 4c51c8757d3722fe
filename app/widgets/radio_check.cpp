/*
 * Switches radio options and their highlights on and off. Both click handlers of the view go
 * through the items' Select and UnSelect, which set the flag even when there is no highlight
 * object.
 */
#include "app/widgets/radio_check.h"

namespace hub {

void RadioCheckItem::Select() {
  isSelected = true;
  if (platform::GameObject* background = activeBg.Get()) background->SetActive(true);
}

void RadioCheckItem::UnSelect() {
  isSelected = false;
  if (platform::GameObject* background = activeBg.Get()) background->SetActive(false);
}

void RadioCheckView::RadioItemClicked(int clickedItem) {
  for (std::size_t i = 0; i < radioButtons.size(); ++i) {
    RadioCheckItem* item = radioButtons[i].Get();
    if (item == nullptr) continue;
    if (static_cast<int>(i) == clickedItem) {
      item->Select();
    } else {
      item->UnSelect();
    }
  }
}

// The clicked item is selected even if it isn't in radioButtons; null leaves the whole group
// unselected.
void RadioCheckView::RadioItemClicked(RadioCheckItem* clickedItem) {
  for (const auto& handle : radioButtons) {
    if (RadioCheckItem* item = handle.Get()) item->UnSelect();
  }
  if (clickedItem != nullptr) clickedItem->Select();
}

}  // namespace hub
