/*
 * Turns icon names into icons, and keeps an image hidden while its name gives none.
 */
#include "sudoku/screens/screen_art.h"

#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace hub {

std::optional<platform::IconKind> IconByName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  return platform::EnumFromName<platform::IconKind>(name);
}

void ShowIconByName(platform::Image& image, std::string_view name) {
  const std::optional<platform::IconKind> kind = IconByName(name);
  // Without a match the old sprite stays set, but the next line hides the image, so it is not
  // seen.
  if (kind) image.SetSprite(platform::Sprite::Icon(*kind));
  image.gameObject().SetActive(kind.has_value());
}

}  // namespace hub
