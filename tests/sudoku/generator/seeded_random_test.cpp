#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "sudoku/generator/seeded_random.h"

namespace hub {
namespace {

std::vector<int> Draws(int seed, int n, int count) {
  SeededRandom random(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i)
    draws.push_back(random.Next(n));
  return draws;
}

// The shipped levels are reproduced from their seeds, so the sequence must never change with
// the compiler or the standard library. These values come from a separate implementation of
// the published xoshiro256** and splitmix64 definitions.
TEST(SeededRandom, GivesTheSameSequenceEverywhere) {
  EXPECT_EQ(Draws(1, 1000, 8), (std::vector<int>{557, 522, 900, 383, 371, 162, 286, 429}));
  EXPECT_EQ(Draws(-42, 9, 8), (std::vector<int>{8, 0, 5, 8, 6, 0, 8, 3}));
  EXPECT_EQ(Draws(INT_MAX, INT_MAX, 4),
            (std::vector<int>{1955404074, 1766368529, 2049858310, 249801553}));
}

TEST(SeededRandom, SameSeedSameDrawsOtherSeedOtherDraws) {
  EXPECT_EQ(Draws(12345, 81, 50), Draws(12345, 81, 50));
  EXPECT_NE(Draws(12345, 81, 50), Draws(12346, 81, 50));
}

TEST(SeededRandom, NextStaysInRangeAndGivesZeroForNoRange) {
  SeededRandom random(3);
  for (int n : {1, 2, 9, 81, 1000, INT_MAX}) {
    for (int i = 0; i < 200; ++i) {
      const int value = random.Next(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(-5), 0);
}

TEST(SeededRandom, NextIsUniform) {
  SeededRandom random(99);
  constexpr int kDraws = 90000;
  std::array<int, 9> counts{};
  for (int i = 0; i < kDraws; ++i)
    ++counts[static_cast<std::size_t>(random.Next(9))];
  // Expected 10000 each with a standard deviation near 95; 500 is more than five of them.
  for (int count : counts)
    EXPECT_NEAR(count, kDraws / 9, 500);
}

}  // namespace
}  // namespace hub
