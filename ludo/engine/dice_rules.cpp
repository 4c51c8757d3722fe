/*
 * Draws rolls and keeps each turn's rolls together, so that three sixes in one turn are noticed.
 */
#include "ludo/engine/dice_rules.h"

#include <algorithm>

namespace ludo {

int RollDice(platform::Random& random, bool hasPegOnBoard) {
  if (hasPegOnBoard) return random.Range(1, 7);
  return DrawToRoll(random.Range(1, 9));
}

bool RecordRoll(std::vector<Ludo_DiceRoll>& rolls, int turnId, Ludo_TURN seat, int roll) {
  auto record =
      std::ranges::find_if(rolls, [turnId](const Ludo_DiceRoll& r) { return r.turnId == turnId; });
  if (record == rolls.end()) {
    rolls.push_back({turnId, seat, {roll}});
    return false;
  }
  record->rollsList.push_back(roll);
  // The sixes need not be consecutive: 6, 2, 6, 6 is a foul on its fourth roll.
  return std::ranges::count(record->rollsList, 6) >= 3;
}

}  // namespace ludo
