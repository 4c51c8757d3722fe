/*
 * Draws whole numbers and decimals from one generator, whose state each draw advances.
 */
#include "platform/core/random.h"

namespace platform {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> distribution(min, max - 1);
  return distribution(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  const double unit = Value01();
  return static_cast<float>(min + (max - min) * unit);
}

double Random::Value01() {
  // The shift leaves 53 bits; dividing by their largest value makes 1 reachable.
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
}

}  // namespace platform
