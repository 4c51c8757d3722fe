/*
 * Keeps the bottom bar's highlight on a single item. A click travels from the item up to the bar,
 * which runs its hide events and then hands the choice back down to every live item in one loop,
 * so picking one also clears the others. Show and Hide touch only the bar's background object and
 * leave the selection as it was.
 */
#include "app/hub/yv_bottom_bar.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {

void YV_BottomBar::SetHome() {
  if (items.empty()) return;
  SetSelected(items.front().Get(), true);
}

void YV_BottomBar::SetSelected(YV_BottomItem* item, bool isForced) {
  if (!isForced && !_hideEvents.Empty()) _hideEvents.Invoke();
  // The match is by pointer, so a null item, or one that is not in the list, deselects every
  // entry.
  for (const platform::Handle<YV_BottomItem>& entry : items) {
    if (YV_BottomItem* each = entry.Get()) each->SetSelected(each == item);
  }
}

void YV_BottomBar::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
}

void YV_BottomBar::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_BottomItem::Click_Action() {
  if (YV_BottomBar* bar = YV_BottomBar::instance.Get()) bar->SetSelected(this, false);
}

void YV_BottomItem::SetSelected(bool selected) {
  selected_ = selected;
  const platform::Color tint = selected ? _focusColor : _baseColor;
  if (platform::Text* label = _itemLable.Get()) label->SetColor(tint);
  if (platform::Image* bg = _bg.Get()) bg->SetColor(selected ? _bgFocusColor : _bgBaseColor);
  const float seconds = selected ? kSelectSeconds : kDeselectSeconds;
  // The previous animations stop before new ones start; otherwise a quick second click would leave
  // two tweens pulling the same icon or background.
  iconTween_.Kill();
  sizeTween_.Kill();
  if (platform::Image* icon = _icon.Get()) {
    icon->SetColor(tint);
    auto& rect = icon->gameObject().transformAs<platform::RectTransform>();
    iconTween_ =
        platform::DOAnchorPosY(rect, selected ? kSelectedIconY : kDeselectedIconY, seconds);
  }
  if (platform::RectTransform* rect = _bgRect.Get()) {
    sizeTween_ =
        platform::DOSizeDelta(*rect, {0, selected ? kSelectedHeight : kDeselectedHeight}, seconds);
  }
}

}  // namespace hub
