#pragma once

#include <array>
#include <span>
#include <vector>

#include "ludo/board/ludo_constants.h"
#include "platform/core/math.h"

// The board's rules over plain numbers, for the peg components and for tests without a scene.
namespace ludo {

// The tile a peg of this colour stands on after `steps` steps (1 to 57): its path's entry
// steps - 1. A peg in its house (0 steps) stands on no tile: 0.
int PathTile(Ludo_PEG_COLOR color, int steps);
bool IsSafeTile(int tile);
// Whether a peg may move `roll` steps: never once home, from its house only with a 6, and only
// to home exactly, never past it.
bool CanPegMove(int steps, bool hasReached, bool inHouse, int roll);

// What the arrival check needs of a peg.
struct PegSpot {
  Ludo_PEG_COLOR color = Ludo_PEG_COLOR::RED;
  int steps = 0;
  bool inHouse = true;
};

// The arrival of a peg that has just ended a move, over the registry of all sixteen pegs (red
// 1-4, green 1-4, yellow 1-4, blue 1-4).
struct Arrival {
  // Other colours' pegs on the mover's tile, in registry order; pegs in their house never.
  std::vector<int> sameTile;
  bool safeTile = false;
  // On an unsafe tile the first of them is captured; the others stay. -1: none.
  int captured = -1;
};
Arrival CheckArrival(std::span<const PegSpot> registry, int mover);

// The computer's opponent query: the first peg in registry order of another colour than
// `color`, out of its house, that stands where a peg walking `path` stands after `location`
// steps (its path entry location - 1). -1 when none does or `location` is not 1 to 57. A peg
// at home stands on its own colour's last home tile, so it never meets another colour.
int PegAtLocation(std::span<const PegSpot> registry, Ludo_PEG_COLOR color, int location,
                  const Ludo_Constants::Path& path);

// Re-laying one colour: which of its four pegs (0 to 3) share a step count, in the order the
// pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4) find them, each once; pegs in their house
// (0 steps) never count.
std::vector<int> SameStepList(const std::array<int, 4>& steps);

// Fan-out of pegs laid on one tile. For the list's step counts, in list order: where each
// member goes, as an offset in units of the fan-out distance from its own resting place, and
// by what its original scale is divided. A member without a placement stays as it is; lists
// of one or of more than four get none.
struct FanPlacement {
  int member = 0;
  platform::Vector2 offset;
  float scaleDivisor = 1;
};
std::vector<FanPlacement> FanOut(std::span<const int> steps);

}  // namespace ludo
