#include "sudoku/generator/seeded_random.h"

namespace hub {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
  // Through int64 so that negative seeds map the same way everywhere.
  auto mix = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
  for (auto& word : state_)
    word = SplitMix64(mix);
}

std::uint64_t SeededRandom::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int SeededRandom::Next(int n) {
  if (n <= 0) return 0;
  const auto bound = static_cast<std::uint64_t>(n);
  // Values below the threshold would make the low residues more likely; 2^64 - threshold is a
  // multiple of bound.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t bits = NextBits();
    if (bits >= threshold) return static_cast<int>(bits % bound);
  }
}

}  // namespace hub
