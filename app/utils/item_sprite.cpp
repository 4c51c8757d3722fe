/*
 * Turns an icon's name into its sprite by matching it against the IconKind names.
 */
#include "app/utils/item_sprite.h"

#include "platform/core/enum_name.h"

namespace hub {

platform::Sprite ItemSprite(std::string_view name) {
  if (const auto icon = platform::EnumFromName<platform::IconKind>(name)) {
    return platform::Sprite::Icon(*icon);
  }
  return {};
}

}  // namespace hub
