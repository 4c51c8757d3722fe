#pragma once

namespace carrom {

// The drag-to-shoot gesture in numbers. A drag of d world units from the touch-down point
// inside the open window (minDist, maxDist) sets the thrust to d x scaleMultiplyer x
// thrustMultiplyer (3600 .. 18000) and the power ring's target scale to d + minScale; outside it
// the thrust keeps its last value within the gesture. Every touch-down starts from 0.
struct DragTuning {
  float minDist = 0.3f;
  float maxDist = 1.5f;
  float minScale = 0.9f;
  int scaleMultiplyer = 4;
  float maxScaleFactor = 2.5f;
  int thrustMultiplyer = 3000;
};

// The least thrust that shoots; below it a release is "Not Enough Thrust".
inline constexpr float THRUS_THRESTHOLD = 2000;
// The largest thrust the gesture gives (not read).
inline constexpr float MAX_THRUST = 18000;

struct DragReading {
  bool inWindow = false;
  float thrust = 0;
  float ringScale = 0;  // the ring's target, when in the window
};

DragReading ReadDrag(const DragTuning& tuning, float distance, float lastThrust);

// A release shoots with this thrust.
inline bool ShotHasThrust(float thrust) {
  return thrust >= THRUS_THRESTHOLD;
}

}  // namespace carrom
