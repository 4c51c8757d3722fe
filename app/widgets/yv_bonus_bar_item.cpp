/*
 * Fills a bonus bar row with its text and sprite, skipping either widget when its handle gives
 * null.
 */
#include "app/widgets/yv_bonus_bar_item.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {

void YV_BonusBarItem::SetUI(const std::string& text, const platform::Sprite& sprite) {
  if (platform::Text* label = _text.Get()) label->SetText(text);
  if (platform::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

}  // namespace hub
