/*
 * Keeps the tabs of a strip in step, so that choosing one takes the focus colours off the others.
 * A tap reaches Click_Action, which passes the item to its parent bar, and the bar calls
 * SetSelected on its items to recolour them.
 */
#include "sudoku/screens/yv_tab_bar.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {

void YV_TabBar::SetSelected(int itemIndex) {
  for (const platform::Handle<YV_TabItem>& item : items) {
    if (YV_TabItem* found = item.Get()) found->SetSelected(false);
  }
  if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return;
  if (YV_TabItem* found = items[static_cast<std::size_t>(itemIndex)].Get()) {
    found->SetSelected(true);
  }
}

void YV_TabBar::SetSelected(YV_TabItem* item) {
  for (const platform::Handle<YV_TabItem>& other : items) {
    // With a null item no live tab matches, so the whole strip ends up deselected.
    if (YV_TabItem* found = other.Get()) found->SetSelected(found == item);
  }
  // Selects the item even when it is not listed in items; for a listed one this only repeats the
  // loop's result.
  if (item != nullptr) item->SetSelected(true);
}

void YV_TabItem::Start() {
  platform::BindClick(GetComponent<platform::Button>(), this, &YV_TabItem::Click_Action);
}

void YV_TabItem::Click_Action() {
  if (YV_TabBar* bar = _parentTabBar.Get()) bar->SetSelected(this);
}

void YV_TabItem::SetSelected(bool selected) {
  selected_ = selected;
  if (platform::Text* label = _itemLable.Get())
    label->SetColor(selected ? _focusColor : _baseColor);
  if (platform::Image* bg = _bg.Get()) bg->SetColor(selected ? _bgFocusColor : _bgBaseColor);
}

}  // namespace hub
