#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

class YV_TabItem;

// A strip of tabs of which one is selected.
class YV_TabBar : public platform::Component {
 public:
  std::vector<platform::Handle<YV_TabItem>> items;

  // Deselects every item, then selects items[itemIndex] (an index outside the strip selects
  // none).
  void SetSelected(int itemIndex);
  // Selects item and deselects all others.
  void SetSelected(YV_TabItem* item);
};

// One tab: its label and background take the focus colours while it is selected.
class YV_TabItem : public platform::Component {
 public:
  platform::Handle<YV_TabBar> _parentTabBar;
  platform::Color _focusColor;
  platform::Color _baseColor;
  platform::Color _bgFocusColor;
  platform::Color _bgBaseColor;
  platform::Handle<platform::Image> _bg;
  platform::Handle<platform::Text> _itemLable;

  // Adds Click_Action to the taps of its own button.
  void Start() override;
  void Click_Action();
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

 private:
  bool selected_ = false;
};

}  // namespace hub
