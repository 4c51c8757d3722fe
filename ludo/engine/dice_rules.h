#pragma once

#include <vector>

#include "ludo/engine/ludo_enums.h"
#include "platform/core/random.h"

namespace ludo {

// The rolls of one turn (a turn keeps its record through its extra turns).
struct Ludo_DiceRoll {
  int turnId = 0;
  Ludo_TURN whichPlayer = Ludo_TURN::NONE;
  std::vector<int> rollsList;
};

// A draw of the biased dice: 7 and 8 count as 6.
inline int DrawToRoll(int draw) {
  return draw > 6 ? 6 : draw;
}
// A roll for the seat in turn: 1 to 6 alike while it has a peg on the board; otherwise a draw
// of 1 to 8, so that a 6 comes three times in eight.
int RollDice(platform::Random& random, bool hasPegOnBoard);

// Appends the roll to the record of turnId (a new record when there is none). True when the
// roll is a foul: the record existed and now holds three sixes or more, however spread.
bool RecordRoll(std::vector<Ludo_DiceRoll>& rolls, int turnId, Ludo_TURN seat, int roll);

}  // namespace ludo
