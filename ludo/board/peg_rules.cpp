/*
 * Answers board questions from step counts, colours and paths alone, keeping no state between
 * calls. PathTile is the common ground: pegs of different colours can only be compared by tile,
 * since each colour counts steps along its own path. SameStepList compares steps directly because
 * its four pegs share one path, and the order of its result prepares the input of FanOut.
 */
#include "ludo/board/peg_rules.h"

#include <algorithm>

namespace ludo {

int PathTile(Ludo_PEG_COLOR color, int steps) {
  if (steps < 1 || steps > Ludo_Constants::kPathLength) return 0;
  return Ludo_Constants::PathOf(color)[static_cast<std::size_t>(steps - 1)];
}

bool IsSafeTile(int tile) {
  return std::ranges::find(Ludo_Constants::safeSpots, tile) != Ludo_Constants::safeSpots.end();
}

bool CanPegMove(int steps, bool hasReached, bool inHouse, int roll) {
  if (hasReached) return false;
  if (inHouse && roll != 6) return false;
  // With home at 57 steps, a peg at 55 may move 2 but not 3.
  return steps + roll <= Ludo_Constants::kHomeSteps;
}

Arrival CheckArrival(std::span<const PegSpot> registry, int mover) {
  Arrival arrival;
  if (mover < 0 || mover >= static_cast<int>(registry.size())) return arrival;
  const PegSpot& moving = registry[static_cast<std::size_t>(mover)];
  const int tile = PathTile(moving.color, moving.steps);
  if (tile == 0) return arrival;
  arrival.safeTile = IsSafeTile(tile);
  for (std::size_t i = 0; i < registry.size(); ++i) {
    const PegSpot& other = registry[i];
    // Skipping the mover's colour also skips the mover itself, which is in the registry too.
    if (other.inHouse || other.color == moving.color) continue;
    if (PathTile(other.color, other.steps) != tile) continue;
    arrival.sameTile.push_back(static_cast<int>(i));
  }
  // The lowest registry index is taken: with 5 and 9 on the tile, 5 is captured.
  if (!arrival.safeTile && !arrival.sameTile.empty()) arrival.captured = arrival.sameTile.front();
  return arrival;
}

int PegAtLocation(std::span<const PegSpot> registry, Ludo_PEG_COLOR color, int location,
                  const Ludo_Constants::Path& path) {
  if (location < 1 || location > Ludo_Constants::kPathLength) return -1;
  // The tile comes from the given path, while each other peg is looked up on its own colour's
  // path.
  const int tile = path[static_cast<std::size_t>(location - 1)];
  for (std::size_t i = 0; i < registry.size(); ++i) {
    const PegSpot& other = registry[i];
    if (other.inHouse || other.color == color) continue;
    if (PathTile(other.color, other.steps) == tile) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> SameStepList(const std::array<int, 4>& steps) {
  std::vector<int> list;
  auto add = [&list, &steps](int peg) {
    if (steps[static_cast<std::size_t>(peg)] == 0) return;
    if (std::ranges::find(list, peg) == list.end()) list.push_back(peg);
  };
  // Steps 5, 9, 5, 9 give the list 0, 2, 1, 3, so pegs with equal steps end up next to each other.
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      if (steps[static_cast<std::size_t>(a)] != steps[static_cast<std::size_t>(b)]) continue;
      add(a);
      add(b);
    }
  }
  return list;
}

std::vector<FanPlacement> FanOut(std::span<const int> steps) {
  constexpr float kPair = 1.2f;
  constexpr float kCorners = 1.4f;
  switch (steps.size()) {
    case 2:
      return {{0, {-1, -1}, kPair}, {1, {1, 1}, kPair}};
    case 3:
      return {{0, {-1, -1}, kPair}, {1, {1, -1}, kPair}, {2, {0, 1}, kPair}};
    case 4: {
      if (std::ranges::all_of(steps, [&](int s) { return s == steps[0]; })) {
        return {{0, {-1, -1}, kCorners},
                {1, {1, -1}, kCorners},
                {2, {-1, 1}, kCorners},
                {3, {1, 1}, kCorners}};
      }
      std::vector<FanPlacement> placements;
      // Four members that are not all level are read as neighbouring pairs, the order SameStepList
      // yields. A pair whose counts differ gets no placement.
      if (steps[0] == steps[1]) {
        placements.push_back({0, {-1, -1}, kPair});
        placements.push_back({1, {1, 1}, kPair});
      }
      if (steps[2] == steps[3]) {
        placements.push_back({2, {-1, -1}, kPair});
        placements.push_back({3, {1, 1}, kPair});
      }
      return placements;
    }
    default:
      return {};
  }
}

}  // namespace ludo
