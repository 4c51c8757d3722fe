#include "ludo/cpu/cpu_choice.h"

#include "ludo/board/ludo_constants.h"
#include "ludo/board/peg_rules.h"

namespace ludo {
namespace {

bool OnBoard(const CpuPeg& peg) {
  return !peg.inHouse && !peg.hasReached;
}

bool CanMove(const CpuPeg& peg, int roll) {
  return CanPegMove(peg.steps, peg.hasReached, peg.inHouse, roll);
}

// The first choice of the pass: -1 when no peg was taken.
int Pass(const std::array<CpuPeg, 4>& pegs, int roll, const CpuChoice::OpponentAt& opponentAt) {
  int best = -1;
  int choice = -1;
  for (int i = 0; i < 4; ++i) {
    const CpuPeg& peg = pegs[static_cast<std::size_t>(i)];
    const int location = peg.steps + roll;
    // Only a board peg that can make the move may go for an opponent's tile: a peg in its
    // house enters onto its start tile, never `roll` tiles on.
    if (OnBoard(peg) && CanMove(peg, roll) && opponentAt && opponentAt(location)) return i;
    if (location > Ludo_Constants::kHomeSteps || peg.hasReached) continue;
    if (roll == 6) {
      // A peg in its house comes out at once; a board peg stays the choice until a later one
      // takes its place.
      choice = i;
      if (peg.inHouse) return i;
    } else if (OnBoard(peg) && location > best) {
      best = location;
      choice = i;
    }
  }
  return choice;
}

}  // namespace

int CpuChoice::Choose(const std::array<CpuPeg, 4>& pegs, int roll, const OpponentAt& opponentAt) {
  const int selected = Pass(pegs, roll, opponentAt);
  if (selected >= 0) {
    const CpuPeg& peg = pegs[static_cast<std::size_t>(selected)];
    // A peg leaving its house with the 6 is on the board from now on.
    if (OnBoard(peg) || (peg.inHouse && roll == 6)) return selected;
  }
  // Nothing on the board was taken: the last board peg that can move, if any.
  for (int i = 3; i >= 0; --i) {
    const CpuPeg& peg = pegs[static_cast<std::size_t>(i)];
    if (OnBoard(peg) && CanMove(peg, roll)) return i;
  }
  return selected;
}

}  // namespace ludo
