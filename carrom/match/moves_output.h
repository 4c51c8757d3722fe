#pragma once

#include <optional>
#include <vector>

#include "carrom/common/carrom_enums.h"
#include "carrom/match/shot_rules.h"
#include "platform/core/math.h"

namespace carrom {

// One undo snapshot, taken as a turn begins: where every coin of the referee's list stood (pos1
// .. pos19 in list order), and with it which of them were on the board, the tallies and the
// queen state, so that taking back a shot restores the board as the turn found it.
struct MovesOutput {
  int moveIndex = 0;  // the number of snapshots before it
  TURN playerTurn = TURN::PLAYER_1;
  std::vector<platform::Vector3> positions;
  std::vector<bool> onBoard;
  Tallies tallies;
  QueenState queen;
};

// Taking back the last shot: drops this turn's snapshot (the board as it stands) and hands out
// the one before it, which the turn that follows takes again. With fewer than two there is no
// shot to take back and the list stays as it is.
std::optional<MovesOutput> TakeBackLastShot(std::vector<MovesOutput>& snapshots);

}  // namespace carrom
