#pragma once

#include <array>
#include <functional>

namespace ludo {

// What the computer's choice knows of one of its seat's pegs.
struct CpuPeg {
  int steps = 0;  // 0 in its house, 57 home
  bool inHouse = true;
  bool hasReached = false;
};

// The computer seat's choice of the peg to move: one pass over its four pegs, no look-ahead.
// It prefers a move onto an opponent's tile (a capture, unless the tile is safe); with a 6 it
// brings a peg out of its house, else takes the last movable peg on the board; with any other
// roll it takes the peg that ends farthest along its path, the first on ties. It only ever
// answers a peg that can move the roll: the move it has is never forfeited.
class CpuChoice {
 public:
  // Whether an opponent stands where the seat's pegs stand after `location` steps.
  using OpponentAt = std::function<bool(int location)>;

  // The index of the peg to move (0 to 3), or -1 for none. A peg in its house answered enters
  // onto its start tile, the rest of the six unused.
  static int Choose(const std::array<CpuPeg, 4>& pegs, int roll, const OpponentAt& opponentAt);
};

}  // namespace ludo
