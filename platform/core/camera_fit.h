#pragma once

namespace platform {

// The orthographic size (half the visible height in world units) that keeps a box with the given
// half extents whole on a screen of the given size: the box touches the top and bottom edges on
// screens wider than it, the side edges on narrower ones. A screen without area (a minimised
// window) or a box without height gives back `lastSize`, so no division by zero reaches a camera.
float OrthographicSizeToFit(float extentX, float extentY, float screenWidth, float screenHeight,
                            float lastSize);

}  // namespace platform
