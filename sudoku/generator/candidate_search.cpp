#include "sudoku/generator/candidate_search.h"

#include <array>
#include <bit>
#include <cstdint>

namespace hub {
namespace {

using Mask = std::uint16_t;

constexpr int kCells = 81;
constexpr int kUnits = 27;  // rows 0-8, columns 9-17, boxes 18-26
constexpr Mask kAllDigits = 0x1FF;

Mask DigitBit(int digit) {
  return static_cast<Mask>(1u << (digit - 1));
}
Mask LowestBit(Mask mask) {
  return static_cast<Mask>(mask & (~mask + 1u));
}

// std::popcount becomes a library call on targets without a popcount instruction.
constexpr std::array<std::uint8_t, 512> kCandidateCounts = [] {
  std::array<std::uint8_t, 512> counts{};
  for (int mask = 1; mask < 512; ++mask)
    counts[mask] = counts[mask >> 1] + (mask & 1);
  return counts;
}();

int CandidateCount(Mask mask) {
  return kCandidateCounts[mask];
}

struct Tables {
  std::array<std::array<int, 9>, kUnits> unitCells{};
  std::array<std::array<int, 3>, kCells> cellUnits{};
  std::array<std::uint32_t, kCells> cellUnitBits{};
  std::array<std::array<int, 20>, kCells> peers{};

  Tables() {
    for (int cell = 0; cell < kCells; ++cell) {
      const int row = cell / 9;
      const int column = cell % 9;
      const int box = (row / 3) * 3 + column / 3;
      cellUnits[cell] = {row, 9 + column, 18 + box};
      cellUnitBits[cell] = (1u << row) | (1u << (9 + column)) | (1u << (18 + box));
    }
    std::array<int, kUnits> filled{};
    for (int cell = 0; cell < kCells; ++cell) {
      for (int unit : cellUnits[cell])
        unitCells[unit][filled[unit]++] = cell;
    }
    for (int cell = 0; cell < kCells; ++cell) {
      int count = 0;
      for (int other = 0; other < kCells; ++other) {
        if (other == cell) continue;
        const auto& a = cellUnits[cell];
        const auto& b = cellUnits[other];
        if (a[0] == b[0] || a[1] == b[1] || a[2] == b[2]) peers[cell][count++] = other;
      }
    }
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// A cell is open while its mask is not 0: a placed cell gets 0, and an open cell that loses its
// last candidate ends the branch at once, so the two never mix.
struct SearchState {
  std::array<Mask, kCells> candidates{};
  std::array<Mask, kUnits> placed{};  // digits standing in each unit
  std::uint32_t unlooked = 0;         // units changed since LookAtUnit last saw them
  int open = 0;
};

class CandidateSearch {
 public:
  CandidateSearch(std::uint32_t exactUnits, int limit)
      : tables_(GetTables()), exactUnits_(exactUnits), limit_(limit) {}

  int count() const { return count_; }

  // Queues the cells of the starting grid that have a single candidate.
  void QueueSingles(const SearchState& state) {
    pendingSize_ = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (CandidateCount(state.candidates[cell]) == 1) pending_[pendingSize_++] = cell;
    }
  }

  void Search(SearchState& state) {
    if (!Propagate(state)) return;
    if (state.open == 0) {
      ++count_;
      return;
    }
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < kCells; ++cell) {
      const int n = CandidateCount(state.candidates[cell]);
      if (n != 0 && n < bestCount) {
        best = cell;
        bestCount = n;
        if (n == 2) break;
      }
    }
    for (Mask rest = state.candidates[best]; rest != 0; rest &= rest - 1) {
      SearchState next = state;
      pendingSize_ = 0;  // a failed branch may leave cells queued
      if (Place(next, best, LowestBit(rest))) Search(next);
      if (count_ >= limit_) return;
    }
  }

 private:
  bool Place(SearchState& state, int cell, Mask bit) {
    state.candidates[cell] = 0;
    --state.open;
    for (int unit : tables_.cellUnits[cell])
      state.placed[unit] |= bit;
    state.unlooked |= tables_.cellUnitBits[cell];
    for (int peer : tables_.peers[cell]) {
      Mask& mask = state.candidates[peer];
      if ((mask & bit) == 0) continue;
      mask &= static_cast<Mask>(~bit);
      state.unlooked |= tables_.cellUnitBits[peer];
      if (mask == 0) return false;
      if ((mask & (mask - 1)) == 0) pending_[pendingSize_++] = peer;
    }
    return true;
  }

  bool PlacePending(SearchState& state) {
    while (pendingSize_ > 0) {
      const int cell = pending_[--pendingSize_];
      const Mask mask = state.candidates[cell];
      if (mask == 0) continue;  // placed meanwhile as a hidden single
      if (!Place(state, cell, mask)) return false;
    }
    return true;
  }

  // Places the digits that have one cell left in the unit, or else strikes the digits locked
  // into one of its segments. Both rest on the unit ending with every digit once, which holds
  // only for a unit whose filled cells hold distinct digits 1 ... 9: a unit with clashing or
  // foreign givens still forbids repeats but need not hold every digit, so it is never looked at.
  bool LookAtUnit(SearchState& state, int unit) {
    Mask once = 0;
    Mask twice = 0;
    for (int cell : tables_.unitCells[unit]) {
      const Mask mask = state.candidates[cell];
      twice |= once & mask;
      once |= mask;
    }
    const Mask missing = kAllDigits & static_cast<Mask>(~state.placed[unit]);
    if ((once & missing) != missing) return false;
    const Mask singles = once & static_cast<Mask>(~twice) & missing;
    if (singles != 0) {
      // Placing marks the unit to be looked at again, with its masks as they are then.
      for (Mask rest = singles; rest != 0; rest &= rest - 1) {
        const Mask bit = LowestBit(rest);
        for (int cell : tables_.unitCells[unit]) {
          if ((state.candidates[cell] & bit) == 0) continue;
          if (!Place(state, cell, bit) || !PlacePending(state)) return false;
          break;
        }
      }
      return true;
    }
    return EliminateLockedCandidates(state, unit, missing);
  }

  // Removes digits from a cell; false when none is left.
  bool Eliminate(SearchState& state, int cell, Mask digits) {
    Mask& mask = state.candidates[cell];
    if ((mask & digits) == 0) return true;
    mask &= static_cast<Mask>(~digits);
    state.unlooked |= tables_.cellUnitBits[cell];
    if (mask == 0) return false;
    if ((mask & (mask - 1)) == 0) pending_[pendingSize_++] = cell;
    return true;
  }

  // When the cells of a unit that can still take a digit all lie in one box segment of three,
  // the digit goes into that segment, so the segment's other unit (the line for a box, the box
  // for a line) cannot take it elsewhere.
  bool EliminateLockedCandidates(SearchState& state, int unit, Mask missing) {
    const auto& cells = tables_.unitCells[unit];
    const auto& mask = state.candidates;
    if (unit >= 18) {
      for (int line = 0; line < 2; ++line) {  // the box's rows, then its columns
        std::array<Mask, 3> segment{};
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) {
            segment[i] |= mask[cells[line == 0 ? 3 * i + j : i + 3 * j]];
          }
        }
        for (int i = 0; i < 3; ++i) {
          const Mask only = segment[i] &
                            static_cast<Mask>(~(segment[(i + 1) % 3] | segment[(i + 2) % 3])) &
                            missing;
          if (only == 0) continue;
          const int first = cells[line == 0 ? 3 * i : i];
          const int target = tables_.cellUnits[first][line];
          for (int cell : tables_.unitCells[target]) {
            if (tables_.cellUnits[cell][2] == unit) continue;
            if (!Eliminate(state, cell, only)) return false;
          }
        }
      }
      return true;
    }
    std::array<Mask, 3> segment{};
    for (int i = 0; i < 9; ++i)
      segment[i / 3] |= mask[cells[i]];
    for (int i = 0; i < 3; ++i) {
      const Mask only =
          segment[i] & static_cast<Mask>(~(segment[(i + 1) % 3] | segment[(i + 2) % 3])) & missing;
      if (only == 0) continue;
      const int box = tables_.cellUnits[cells[3 * i]][2];
      for (int cell : tables_.unitCells[box]) {
        if (tables_.cellUnits[cell][unit < 9 ? 0 : 1] == unit) continue;
        if (!Eliminate(state, cell, only)) return false;
      }
    }
    return true;
  }

  bool Propagate(SearchState& state) {
    for (;;) {
      if (!PlacePending(state)) return false;
      const std::uint32_t toLook = state.unlooked & exactUnits_;
      if (toLook == 0) return true;
      const int unit = std::countr_zero(toLook);
      state.unlooked &= ~(1u << unit);
      if (!LookAtUnit(state, unit)) return false;
    }
  }

  const Tables& tables_;
  const std::uint32_t exactUnits_;
  const int limit_;
  int count_ = 0;
  std::array<int, kCells> pending_{};
  int pendingSize_ = 0;
};

}  // namespace

int CountSolutionsByCandidates(const SudokuGrid& grid, int limit) {
  if (limit < 1) return 0;
  const Tables& tables = GetTables();
  std::array<Mask, kUnits> present{};
  std::uint32_t exactUnits = (1u << kUnits) - 1;
  for (int cell = 0; cell < kCells; ++cell) {
    const int value = grid[cell / 9][cell % 9];
    if (value == 0) continue;
    for (int unit : tables.cellUnits[cell]) {
      if (value < 1 || value > 9 || (present[unit] & DigitBit(value)) != 0) {
        exactUnits &= ~(1u << unit);
      } else {
        present[unit] |= DigitBit(value);
      }
    }
  }

  SearchState state;
  state.placed = present;
  state.unlooked = (1u << kUnits) - 1;
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid[cell / 9][cell % 9] != 0) continue;
    Mask mask = kAllDigits;
    for (int unit : tables.cellUnits[cell])
      mask &= static_cast<Mask>(~present[unit]);
    if (mask == 0) return 0;
    state.candidates[cell] = mask;
    ++state.open;
  }

  CandidateSearch search(exactUnits, limit);
  search.QueueSingles(state);
  search.Search(state);
  return search.count();
}

}  // namespace hub
