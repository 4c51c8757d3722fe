/*
 * Fills a price label and icon from a ResourceItem. The amount goes from the item through the sale
 * reduction, if there is one, and AbbreviateNumber to the text. An icon or text whose handle is
 * empty is skipped.
 */
#include "app/widgets/tq_resource_price.h"

#include "app/profile/tq_global.h"
#include "app/utils/abbrevation_utility.h"
#include "app/utils/item_sprite.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {

void TQ_ResourcePrice::SetPrice(const ResourceItem* item, const std::string& sku_PriceString,
                                float salePercentage) {
  if (item == nullptr) return;
  _type = item->type;
  if (item->type == RESOURCE_TYPE::FREE) {
    if (platform::Image* icon = _icon.Get()) icon->gameObject().SetActive(false);
    if (platform::Text* text = _text.Get()) text->SetText("FREE");
    return;
  }
  if (platform::Image* icon = _icon.Get()) {
    // A FREE item shown earlier on this widget may have switched the icon off.
    icon->gameObject().SetActive(true);
    icon->SetSprite(ItemSprite(item->sprite));
  }
  // In whole numbers, so 1000 at 80 % off is 200 and not 199.
  const std::int64_t shown = salePercentage > 0
                                 ? TQ_Global::GetSaleValue(item->value, salePercentage)
                                 : static_cast<std::int64_t>(item->value);
  std::string label = AbbrevationUtility::AbbreviateNumber(shown);
  // The store's text replaces the computed number whole, so salePercentage has no effect on it.
  if (item->type == RESOURCE_TYPE::MONEY && !sku_PriceString.empty()) label = sku_PriceString;
  if (platform::Text* text = _text.Get()) text->SetText(label);
}

}  // namespace hub
