#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"

namespace hub {

class YV_ItemSlotPicker;

// The digit row: nine digit buttons in designer order, button i standing for digit i + 1.
class YV_SlotPicker : public InstanceOF<YV_SlotPicker> {
 public:
  std::vector<platform::Handle<YV_ItemSlotPicker>> _items;

  void Start() override;
};

}  // namespace hub
