/*
 * Rewinds the snapshot list by two entries and returns the earlier one.
 */
#include "carrom/match/moves_output.h"

namespace carrom {

std::optional<MovesOutput> TakeBackLastShot(std::vector<MovesOutput>& snapshots) {
  if (snapshots.size() < 2) return std::nullopt;
  snapshots.pop_back();
  // Moved out before pop_back destroys it.
  MovesOutput before = std::move(snapshots.back());
  snapshots.pop_back();
  return before;
}

}  // namespace carrom
