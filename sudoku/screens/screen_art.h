#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/art/icons.h"

namespace platform {
class Image;
}

namespace hub {

// The icon a definition asset names ("Trophy"), or none for an empty or unknown name.
std::optional<platform::IconKind> IconByName(std::string_view name);

// Shows the named icon on the image, or hides the image when the name gives none.
void ShowIconByName(platform::Image& image, std::string_view name);

}  // namespace hub
