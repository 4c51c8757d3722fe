#pragma once

#include <string>

#include "app/rewards/resource_type.h"
#include "platform/json/fields.h"

namespace hub {

// A reward or cost record. The sprite names the icon shown for it (designer data).
struct ResourceItem {
  RESOURCE_TYPE type = RESOURCE_TYPE::FREE;
  int value = 0;
  std::string sprite;
  KV_FIELDS(type, value, sprite)
};

}  // namespace hub
