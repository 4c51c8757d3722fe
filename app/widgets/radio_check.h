#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace hub {

// One option of a radio group: shows its highlight while selected.
class RadioCheckItem : public platform::Component {
 public:
  bool isSelected = false;
  platform::Handle<platform::GameObject> activeBg;  // shown while selected

  void Start() override { UnSelect(); }
  void Select();
  void UnSelect();
};

// A group of options of which one is selected; the items' buttons call RadioItemClicked.
class RadioCheckView : public platform::Component {
 public:
  std::vector<platform::Handle<RadioCheckItem>> radioButtons;

  // The item at that index is selected and every other one unselected, in array order; an
  // index outside the array unselects them all.
  void RadioItemClicked(int clickedItem);
  // Unselects them all, then selects that item.
  void RadioItemClicked(RadioCheckItem* clickedItem);
};

}  // namespace hub
