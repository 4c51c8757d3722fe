/*
 * Carries the six counters of a running game to and from a copyable record; Reset clears them
 * through SetCounters with a default record, and handles the clock and the result flags itself.
 */
#include "sudoku/stats/stats_records.h"

namespace hub {

void SudokuSessionStats::Reset() {
  timeSpent = 0;
  SetCounters(SudokuSessionCounters{});
  completed = false;
  failed = false;
}

SudokuSessionCounters SudokuSessionStats::Counters() const {
  return SudokuSessionCounters{moves, undos, mistakes, hints, notesUsed, correctMoves};
}

void SudokuSessionStats::SetCounters(const SudokuSessionCounters& counters) {
  moves = counters.moves;
  undos = counters.undos;
  mistakes = counters.mistakes;
  hints = counters.hints;
  notesUsed = counters.notesUsed;
  correctMoves = counters.correctMoves;
}

}  // namespace hub
