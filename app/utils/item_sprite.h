#pragma once

#include <string_view>

#include "platform/ui/art/sprite.h"

namespace hub {

// The icon a reward record names ("Coin", "Star", "Hint"...: an icon of the procedural set by
// its name). A name that is no icon gives an empty sprite, which draws nothing over a clear
// image.
platform::Sprite ItemSprite(std::string_view name);

}  // namespace hub
