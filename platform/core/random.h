#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's random source. Ranges follow the engine convention: whole numbers [min, max),
// decimals [min, max]. Tests seed it.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x4b6976616e7461ULL) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // [min, max); min when max <= min.
  int Range(int min, int max);
  // [min, max]
  float Range(float min, float max);
  double Value01();  // [0, 1]

  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
