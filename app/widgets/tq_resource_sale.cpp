/*
 * Shows or hides the sale badge and the old price beside it.
 */
#include "app/widgets/tq_resource_sale.h"

#include "app/utils/abbrevation_utility.h"
#include "platform/ui/text.h"

namespace hub {

void TQ_ResourceSale::SetSale(const ResourceItem* item, float salePercentage) {
  if (item == nullptr) return;
  const bool onSale = salePercentage > 0;
  if (platform::GameObject* badge = _bg.Get()) badge->SetActive(onSale);
  if (platform::Text* old_price = _textStrikerThrough.Get()) {
    old_price->gameObject().SetActive(onSale && item->type != RESOURCE_TYPE::MONEY);
    // The full value, before any discount; off sale the last text stays, hidden with its object.
    if (onSale) old_price->SetText(AbbrevationUtility::AbbreviateNumber(item->value));
  }
}

}  // namespace hub
