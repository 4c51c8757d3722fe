#pragma once

#include <optional>

#include "platform/core/math.h"

namespace platform {

// The CanvasScaler match that keeps a portrait layout made for the reference resolution whole
// on a screen: by height when the screen is wider than the reference's aspect (a landscape
// desktop letterboxes it at the sides), by width otherwise. The canvas then scales by
// min(width / reference width, height / reference height). None for an empty screen or
// reference.
std::optional<float> PortraitMatch(Vector2 referenceResolution, float screenWidth,
                                   float screenHeight);

}  // namespace platform
