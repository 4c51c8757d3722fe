#pragma once

#include <string>

#include "app/rewards/resource_item.h"
#include "app/rewards/resource_type.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

// The price or amount of a reward record: its icon and a compact number.
class TQ_ResourcePrice : public platform::Component {
 public:
  platform::Handle<platform::Image> _icon;
  platform::Handle<platform::Text> _text;
  RESOURCE_TYPE _type = RESOURCE_TYPE::FREE;  // of the last item shown

  // FREE shows "FREE" without an icon; anything else its icon and AbbreviateNumber of the
  // value, taken salePercentage % off when that is above 0. A MONEY item shows the store's
  // localised price instead when there is one. No item: nothing changes.
  void SetPrice(const ResourceItem* item, const std::string& sku_PriceString, float salePercentage);
};

}  // namespace hub
