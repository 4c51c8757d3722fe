/*
 * Picks a match of 1 or 0 by comparing two aspect ratios.
 */
#include "platform/ui/portrait_fit.h"

namespace platform {

std::optional<float> PortraitMatch(Vector2 referenceResolution, float screenWidth,
                                   float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0) {
    return std::nullopt;
  }
  // Equal aspects give 0; 1920x1080 against 1080x1920 is 1.78 > 0.56, giving 1.
  const bool wider = screenWidth / screenHeight > referenceResolution.x / referenceResolution.y;
  return wider ? 1.0f : 0.0f;
}

}  // namespace platform
