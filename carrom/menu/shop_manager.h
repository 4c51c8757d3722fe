#pragma once

#include "platform/core/component.h"

namespace carrom {

// The shop screen. Its items and buying come with the shop; until then it opens empty.
class ShopManager : public platform::Component {
 public:
  void setUpShop() {}
  // 0 strikers, 1 puck sets, 2 boards.
  void setTab(int /*tab*/) {}
};

}  // namespace carrom
