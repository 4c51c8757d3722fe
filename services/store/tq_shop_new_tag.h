#pragma once

#include <string>

#include "app/frame/singleton.h"

namespace hub {

// The shop's "new" badge, on the badge object itself: shown until the player has acknowledged
// it, which the preference int under tagKey remembers (1).
class TQ_ShopNewTag : public InstanceOF<TQ_ShopNewTag> {
 public:
  std::string tagKey = "ShopNewTagKey_01";

  void Start() override;
  // The badge's acknowledge action: stores 1 under the key and hides the badge, once.
  void HasAcknowlegedTag();
};

}  // namespace hub
