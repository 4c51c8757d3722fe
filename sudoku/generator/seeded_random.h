#pragma once

#include <array>
#include <cstdint>

namespace hub {

// The generators' random source: xoshiro256** seeded through splitmix64, with an unbiased Next(n)
// of our own. Only fixed-width integer arithmetic is involved, so a seed gives the same sequence
// (and the same level) with every compiler and standard library.
class SeededRandom {
 public:
  explicit SeededRandom(int seed = 0);

  // A uniform whole number in 0 ... n - 1; 0 when n <= 0.
  int Next(int n);

 private:
  std::uint64_t NextBits();

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace hub
