#pragma once

#include "app/rewards/resource_item.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

namespace hub {

// The sale badge of a reward record, with the old price struck through.
class TQ_ResourceSale : public platform::Component {
 public:
  platform::Handle<platform::GameObject> _bg;            // the badge
  platform::Handle<platform::Text> _textStrikerThrough;  // the old price

  // Both show exactly when salePercentage > 0, the old price as AbbreviateNumber of the value;
  // a MONEY item never shows an old price. No item: nothing changes.
  void SetSale(const ResourceItem* item, float salePercentage);
};

}  // namespace hub
