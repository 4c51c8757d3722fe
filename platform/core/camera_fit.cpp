/*
 * Picks the camera size by comparing the screen's aspect with the box's.
 */
#include "platform/core/camera_fit.h"

#include <cmath>

namespace platform {

float OrthographicSizeToFit(float extentX, float extentY, float screenWidth, float screenHeight,
                            float lastSize) {
  const bool usable = std::isfinite(extentX) && std::isfinite(extentY) &&
                      std::isfinite(screenWidth) && std::isfinite(screenHeight) && extentX > 0 &&
                      extentY > 0 && screenWidth > 0 && screenHeight > 0;
  if (!usable) return lastSize;
  const float screenAspect = screenWidth / screenHeight;
  const float boxAspect = extentX / extentY;
  if (screenAspect >= boxAspect) return extentY;
  // A 5 x 5 box on a 1080 x 1920 screen: 1 / 0.5625 * 5 = 8.89, whose half width is 8.89 * 0.5625
  // = 5.
  return boxAspect / screenAspect * extentY;
}

}  // namespace platform
