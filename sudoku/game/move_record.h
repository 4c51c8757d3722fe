#pragma once

#include "platform/core/handle.h"

namespace hub {

class YV_ItemSubGrid;

// One accepted placement, for undo.
struct MoveRecord {
  platform::Handle<YV_ItemSubGrid> cell;
  int previousValue = 0;
  int newValue = 0;
};

}  // namespace hub
