/*
 * Turns a drag length into thrust and ring scale without keeping state, so the caller passes its
 * last thrust back in.
 */
#include "carrom/striker/thrust_rules.h"

namespace carrom {

DragReading ReadDrag(const DragTuning& tuning, float distance, float lastThrust) {
  DragReading reading;
  reading.thrust = lastThrust;
  // Written as a negation, the test also turns away a NaN distance.
  if (!(distance > tuning.minDist && distance < tuning.maxDist)) return reading;
  reading.inWindow = true;
  reading.thrust = distance * static_cast<float>(tuning.scaleMultiplyer) *
                   static_cast<float>(tuning.thrustMultiplyer);
  reading.ringScale = distance + tuning.minScale;
  return reading;
}

}  // namespace carrom
