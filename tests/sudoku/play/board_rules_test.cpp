/*
 * Checks the board's rules, highlights, notes, counters and layout on plain cells, with no scene
 * loaded. PlainBoard owns the cells and their notes and hands the board raw pointers to them; a
 * test fills it, often from kSolution with some cells opened, calls the board and compares
 * positions, flags or counts. Cell indexes are row * 9 + column, so 40 is (4, 4). Each board test
 * builds its own PlainBoard, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sudoku/board/sudoku_board.h"
#include "sudoku/board/sudoku_cell.h"
#include "sudoku/board/sudoku_notes.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {
namespace {

// A solved grid, row by row.
constexpr const char* kSolution =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";

// 81 plain cells, each with its own notes, in board order.
class PlainBoard {
 public:
  // Position, notes and list order are set before SetCells hands the list over. Cells and notes
  // live on the heap, so the raw pointers in list_ and _notesGrid stay valid while cells_ grows.
  PlainBoard() {
    for (int i = 0; i < 81; ++i) {
      auto cell = std::make_unique<SudokuCell>();
      cell->GlobalRow = i / 9;
      cell->GlobalCol = i % 9;
      notes_[static_cast<std::size_t>(i)] = std::make_unique<SudokuNotes>();
      cell->_notesGrid = notes_[static_cast<std::size_t>(i)].get();
      list_.push_back(cell.get());
      cells_.push_back(std::move(cell));
    }
    board.SetCells(list_);
  }
  // Locks the digits of a text of 81 characters ('.' or '0' is an empty cell).
  void Fill(const std::string& digits, bool given = true) {
    // Needs at least 81 characters. An empty character leaves its cell as it was, so filling does
    // not erase a digit placed earlier.
    for (int i = 0; i < 81; ++i) {
      const char c = digits[static_cast<std::size_t>(i)];
      if (c < '1' || c > '9') continue;
      Place(i / 9, i % 9, c - '0', given);
    }
  }
  // Sets exactly one of the two flags, so a placed digit is locked either as a given or as a
  // player's entry. No rule is checked, which lets tests build conflicting boards.
  void Place(int row, int col, int digit, bool given = false) {
    SudokuCell& target = at(row, col);
    target.ID = PickerItemFor(digit);
    target.isPrefilled = given;
    target.isPostFilled = !given;
  }
  SudokuCell& at(int row, int col) { return *cells_[static_cast<std::size_t>(row * 9 + col)]; }
  SudokuNotes& notes(int row, int col) { return *notes_[static_cast<std::size_t>(row * 9 + col)]; }

  SudokuBoard board;

 private:
  std::vector<std::unique_ptr<SudokuCell>> cells_;
  std::array<std::unique_ptr<SudokuNotes>, 81> notes_;
  SudokuBoard::CellList list_;
};

// Writes two digits per cell, row then column, in list order: (0, 5) and (1, 0) give "05 10".
// Comparing the text therefore checks the order as well as the members.
std::string Positions(const SudokuBoard::CellList& cells) {
  std::string text;
  for (const SudokuCell* cell : cells) {
    if (!text.empty()) text += ' ';
    text += std::to_string(cell->GlobalRow) + std::to_string(cell->GlobalCol);
  }
  return text;
}

// Works on its own copy of the digits, so kSolution can be reused with other cells opened.
std::string Without(std::string digits, std::initializer_list<int> indexes) {
  for (int index : indexes)
    digits[static_cast<std::size_t>(index)] = '.';
  return digits;
}

TEST(BoardGroups, RowsColumnsBoxesAndPeersFollowEachCellsPosition) {
  PlainBoard grid;
  EXPECT_EQ(Positions(grid.board.GetRow(4)), "40 41 42 43 44 45 46 47 48");
  EXPECT_EQ(Positions(grid.board.GetColumn(7)), "07 17 27 37 47 57 67 77 87");
  EXPECT_EQ(Positions(grid.board.GetBox(2, 1)), "63 64 65 73 74 75 83 84 85");
  const SudokuBoard::CellList peers = grid.board.GetPeers(grid.at(4, 4));
  // 8 cells from the row, 8 from the column and the 4 box cells that lie in neither make 20; the
  // cell itself is left out.
  EXPECT_EQ(peers.size(), 20u);
  EXPECT_EQ(Positions(peers), "04 14 24 33 34 35 40 41 42 43 45 46 47 48 53 54 55 64 74 84");
  EXPECT_FALSE(SudokuBoard::ArePeers(grid.at(4, 4), grid.at(4, 4)));
}

TEST(BoardValidity, ConflictsAreEveryPeerHoldingTheDigitInBoardOrder) {
  PlainBoard grid;
  grid.Place(0, 5, 7, true);  // row
  grid.Place(1, 0, 7);        // box
  grid.Place(8, 1, 7);        // column
  grid.Place(5, 5, 7);        // no peer of (0, 1)
  SudokuBoard::CellList conflicts;
  EXPECT_FALSE(grid.board.IsValidPlacement(grid.at(0, 1), 7, conflicts));
  EXPECT_EQ(Positions(conflicts), "05 10 81");
  // The list still holds the three conflicts from the call before, so this also checks that a
  // valid placement empties it.
  EXPECT_TRUE(grid.board.IsValidPlacement(grid.at(0, 1), 3, conflicts));
  EXPECT_TRUE(conflicts.empty());
}

TEST(BoardValidity, TheSolutionPlaysNoPartAndTheCellsOwnValueIsIgnored) {
  PlainBoard grid;
  // Opens (0, 0), (0, 1) and (8, 0). The last two held the 3 of row 0 and the 3 of column 0, and
  // (0, 1) was also the 3 of the box.
  grid.Fill(Without(kSolution, {0, 1, 72}));
  // (0, 0) should be 5, but no peer of it holds a 3 any more.
  SudokuBoard::CellList conflicts;
  EXPECT_TRUE(grid.board.IsValidPlacement(grid.at(0, 0), 3, conflicts));
  // A cell that already holds the digit is no conflict with itself.
  grid.Place(0, 0, 5);
  EXPECT_TRUE(grid.board.IsValidPlacement(grid.at(0, 0), 5, conflicts));
}

// Each case opens cells that break the unwanted groups and spare the wanted ones. For "row only",
// (3, 4) and (5, 4) lie in column 4 and in the middle box but not in row 4, so only the row is
// still full.
TEST(BoardCompletion, GroupsCompletedByAPlacementAreReportedWithTheirCells) {
  struct Case {
    const char* name;
    std::vector<int> openCells;  // besides the placed one, (4, 4) = index 40
    bool row, column, box;
  };
  const std::vector<Case> cases{
      {"all three", {}, true, true, true},
      {"row only", {31, 49}, true, false, false},         // (3,4) and (5,4) stay open
      {"column only", {39, 41}, false, true, false},      // (4,3) and (4,5)
      {"box only", {36, 44, 4, 76}, false, false, true},  // (4,0) (4,8) (0,4) (8,4)
      {"none", {39, 31}, false, false, false},
  };
  for (const Case& test : cases) {
    PlainBoard grid;
    std::string digits = kSolution;
    for (int index : test.openCells)
      digits[static_cast<std::size_t>(index)] = '.';
    grid.Fill(digits);
    // (4, 4) is already filled when this is asked: the call looks at the board after the
    // placement. A group that is not complete comes back as an empty list.
    const SudokuBoard::Completions done = grid.board.CompletedGroups(grid.at(4, 4));
    EXPECT_EQ(!done.row.empty(), test.row) << test.name;
    EXPECT_EQ(!done.column.empty(), test.column) << test.name;
    EXPECT_EQ(!done.box.empty(), test.box) << test.name;
    if (test.row) {
      EXPECT_EQ(Positions(done.row), "40 41 42 43 44 45 46 47 48");
    }
    if (test.box) {
      EXPECT_EQ(Positions(done.box), "33 34 35 43 44 45 53 54 55");
    }
  }
  // A group with no cells counts as complete, since it has no cell that could be open or wrong.
  EXPECT_TRUE(SudokuBoard::IsGroupComplete({}));
}

TEST(BoardDeadEnd, AnEmptyCellWhosePeersHoldEveryDigitIsDead) {
  PlainBoard grid;
  // (0, 0) sees 1-4 in its row, 5-7 in its column and 8, 9 in its box.
  for (int col = 1; col <= 4; ++col)
    grid.Place(0, col, col);
  grid.Place(3, 0, 5);
  grid.Place(4, 0, 6);
  grid.Place(5, 0, 7);
  grid.Place(1, 1, 8);
  grid.Place(2, 2, 9);
  SudokuBoard::CellList dead;
  EXPECT_TRUE(grid.board.IsDeadEnd(dead));
  // Only (0, 0) is listed, although most of the board is empty: the other open cells still have a
  // digit left.
  EXPECT_EQ(Positions(dead), "00");
  SudokuBoard::CellList blocked;
  EXPECT_TRUE(grid.board.IsExpertGameOver(blocked));
  EXPECT_EQ(blocked, dead);

  // Taking the 9 away gives (0, 0) one candidate again, so the board is no longer dead and the
  // list from the earlier call must be emptied.
  grid.at(2, 2).ID = PICKER_ITEMS::EMPTY;
  EXPECT_FALSE(grid.board.IsDeadEnd(dead));
  EXPECT_TRUE(dead.empty());
}

TEST(BoardQueries, CandidatesForcedCellsAndValidation) {
  PlainBoard grid;
  // Opens (0, 0), (1, 1) and (8, 8). Each lacks just one digit, so all three are forced and the
  // search must return the first in board order.
  grid.Fill(Without(kSolution, {0, 10, 80}));
  EXPECT_EQ(grid.board.GetCandidates(grid.at(0, 0)), std::vector<int>{5});
  int forced = -1;
  EXPECT_EQ(grid.board.FindForcedCell(forced), &grid.at(0, 0));
  EXPECT_EQ(forced, 5);
  // Open cells do not make a grid invalid; validation looks for repeats only.
  EXPECT_TRUE(grid.board.ValidateWholeGrid());

  PlainBoard empty;
  EXPECT_EQ(empty.board.GetCandidates(empty.at(3, 3)),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // With nine candidates everywhere no cell is forced. The digit left at 5 by the earlier search
  // must go back to 0.
  EXPECT_EQ(empty.board.FindForcedCell(forced), nullptr);
  EXPECT_EQ(forced, 0);

  // A repeat is caught in its row, column or box only.
  grid.Place(8, 8, 9);  // (8,8) should be 9: fine
  EXPECT_TRUE(grid.board.ValidateWholeGrid());
  // Row 0 already has its 3 at (0, 1), which is in the same box, and column 0 has one at (8, 0),
  // so this one digit breaks all three groups.
  grid.Place(0, 0, 3);  // a second 3 in row 0, column 0 and box (0, 0)
  EXPECT_FALSE(grid.board.ValidateRow(0));
  EXPECT_FALSE(grid.board.ValidateColumn(0));
  EXPECT_FALSE(grid.board.ValidateBox(0, 0));
  EXPECT_TRUE(grid.board.ValidateRow(1));
  EXPECT_FALSE(grid.board.ValidateWholeGrid());
}

TEST(BoardQueries, FirstEmptyAndFullBoard) {
  PlainBoard grid;
  // Index 17 is (1, 8) and index 60 is (6, 6), so the earlier one is found first.
  grid.Fill(Without(kSolution, {17, 60}));
  EXPECT_EQ(grid.board.FirstEmpty(), &grid.at(1, 8));
  EXPECT_FALSE(grid.board.IsFull());
  grid.Place(1, 8, 8);
  grid.Place(6, 6, 2);
  EXPECT_EQ(grid.board.FirstEmpty(), nullptr);
  EXPECT_TRUE(grid.board.IsFull());
}

TEST(BoardHighlights, SameNumberAreasAndReset) {
  PlainBoard grid;
  grid.Place(0, 0, 4, true);
  grid.Place(5, 5, 4);
  grid.Place(2, 2, 1);
  grid.board.HighlightSameNumber(4);
  EXPECT_TRUE(grid.at(0, 0).isSameNumber);
  EXPECT_TRUE(grid.at(5, 5).isSameNumber);
  EXPECT_FALSE(grid.at(2, 2).isSameNumber);

  grid.board.ClearSameNumberHighlights();
  grid.board.HighlightSameNumber(0);  // empty cells hold 0 but are never highlighted
  int same = 0;
  for (SudokuCell* cell : grid.board.cells())
    same += cell->isSameNumber ? 1 : 0;
  EXPECT_EQ(same, 0);

  // Set by hand so that the reset below has a selected cell to clear, next to the related ones.
  grid.at(4, 4).isSelected = true;
  grid.board.HightlightAreas(grid.at(4, 4));
  int related = 0;
  for (SudokuCell* cell : grid.board.cells())
    related += cell->isRelated ? 1 : 0;
  // These are the same 20 peers that GetPeers returns; the source cell is not related to itself.
  EXPECT_EQ(related, 20);
  EXPECT_FALSE(grid.at(4, 4).isRelated);

  grid.board.ResetHighlights();
  for (SudokuCell* cell : grid.board.cells()) {
    EXPECT_FALSE(cell->isSelected || cell->isRelated || cell->isSameNumber);
  }
}

// Runs all eight flag combinations. Selected wins over related, and related over same number, so
// the order of the tests inside Shade matters. A lone cell is enough, as the shade depends on its
// own flags.
TEST(BoardHighlights, RepaintShowsTheFirstHighlightThatApplies) {
  struct Case {
    bool selected, related, same;
    CellShade shade;
  };
  const std::vector<Case> cases{
      {false, false, false, CellShade::Normal},  {false, false, true, CellShade::SameNumber},
      {false, true, false, CellShade::Related},  {false, true, true, CellShade::Related},
      {true, false, false, CellShade::Selected}, {true, false, true, CellShade::Selected},
      {true, true, false, CellShade::Selected},  {true, true, true, CellShade::Selected},
  };
  for (const Case& test : cases) {
    SudokuCell cell;
    cell.isSelected = test.selected;
    cell.isRelated = test.related;
    cell.isSameNumber = test.same;
    EXPECT_EQ(cell.Shade(), test.shade) << test.selected << test.related << test.same;
  }
}

TEST(BoardNotes, ClearingForAValueTouchesPeersAndClearNoteOnlyTheBox) {
  PlainBoard grid;
  using Spots = std::vector<std::pair<int, int>>;
  for (auto [row, col] : Spots{{0, 8}, {8, 0}, {1, 1}, {4, 4}, {0, 0}}) {
    // Notes are indexed from 0, so digit d is note d - 1.
    grid.notes(row, col).Show(4);  // digit 5
  }
  grid.board.ClearNotesForValue(grid.at(0, 0), 5);
  EXPECT_FALSE(grid.notes(0, 8).IsShown(4));  // row
  EXPECT_FALSE(grid.notes(8, 0).IsShown(4));  // column
  EXPECT_FALSE(grid.notes(1, 1).IsShown(4));  // box
  EXPECT_TRUE(grid.notes(4, 4).IsShown(4));   // not a peer
  EXPECT_TRUE(grid.notes(0, 0).IsShown(4));   // the source itself

  for (auto [row, col] : Spots{{0, 8}, {1, 1}, {0, 0}})
    grid.notes(row, col).Show(4);
  grid.Place(0, 0, 5);
  grid.board.ClearNote(grid.at(0, 0));
  EXPECT_FALSE(grid.notes(0, 0).IsShown(4));
  EXPECT_FALSE(grid.notes(1, 1).IsShown(4));
  EXPECT_TRUE(grid.notes(0, 8).IsShown(4));  // same row, other box
}

TEST(BoardCounters, AllowanceLockedCountsAndDiscoveredPercent) {
  PlainBoard grid;
  EXPECT_EQ(grid.board.DigitAllowance(), 9);
  EXPECT_FLOAT_EQ(grid.board.GetDiscoveredPercent(), 0);
  std::string thirty = kSolution;
  // Keeps indexes 0 to 29, which are rows 0 to 2 and the first three cells of row 3: 30 / 81 is
  // 37.037 percent.
  for (int i = 30; i < 81; ++i)
    thirty[static_cast<std::size_t>(i)] = '.';
  grid.Fill(thirty);
  EXPECT_NEAR(grid.board.GetDiscoveredPercent(), 37.037f, 0.001f);
  EXPECT_EQ(grid.board.LockedCount(), 30);
  // An unlocked cell with a value would be a rejected digit: it is never counted.
  grid.at(8, 8).ID = PICKER_ITEMS::NINE;
  const std::array<int, 10> counts = grid.board.LockedDigitCounts();
  int total = 0;
  for (int digit = 1; digit <= 9; ++digit)
    total += counts[static_cast<std::size_t>(digit)];
  EXPECT_EQ(total, 30);
  EXPECT_EQ(counts[1], 3);                                   // rows 0-2 hold each digit once
  EXPECT_EQ(counts[5], 4);                                   // and row 3 starts 8 5 9
  EXPECT_FLOAT_EQ(SudokuBoard().GetDiscoveredPercent(), 0);  // no cells: no division by zero
}

TEST(BoardLayout, GivensAreLockedAndOpenCellsStayOpen) {
  PlainBoard grid;
  SudokuLevelData level;
  for (int i = 0; i < 81; ++i) {
    level.solutionFlat[static_cast<std::size_t>(i)] = kSolution[i] - '0';
    // Even indexes become givens: 0, 2 ... 80 are 41 cells. Index 1, cell (0, 1), is the first one
    // left open.
    level.puzzleFlat[static_cast<std::size_t>(i)] = i % 2 == 0 ? kSolution[i] - '0' : 0;
  }
  grid.board.LayOutGivens(level);
  EXPECT_TRUE(grid.at(0, 0).isPrefilled);
  EXPECT_EQ(grid.at(0, 0).Value(), 5);
  EXPECT_FALSE(grid.at(0, 1).isPrefilled);
  EXPECT_TRUE(grid.at(0, 1).IsEmpty());
  EXPECT_EQ(grid.board.LockedCount(), 41);
}

TEST(CellNotes, ShowTogglesAndOutOfRangeOrWrongLengthChangesNothing) {
  SudokuNotes notes;
  notes.Show(3);
  EXPECT_TRUE(notes.IsShown(3));
  notes.Show(3);
  EXPECT_FALSE(notes.IsShown(3));
  // Valid indexes are 0 to 8, so this call and the next are ignored, while 0 and 8 just below test
  // both ends of the range.
  notes.Show(9);
  notes.Hide(-1);
  notes.Show(0);
  notes.Show(8);
  EXPECT_EQ(notes.GetNotesState(),
            (std::array<bool, 9>{true, false, false, false, false, false, false, false, true}));
  // Lists of 8 and of 10 are refused whole, not cut or padded, so note 1 stays hidden.
  notes.SetNotesState(std::vector<bool>(8, true));
  notes.SetNotesState(std::vector<bool>(10, true));
  EXPECT_TRUE(notes.IsShown(0));
  EXPECT_FALSE(notes.IsShown(1));
  notes.SetNotesState(
      std::vector<bool>{false, true, false, false, false, false, false, false, false});
  EXPECT_EQ(notes.GetNotesState(),
            (std::array<bool, 9>{false, true, false, false, false, false, false, false, false}));
  // Without an index, Hide clears all nine notes.
  notes.Hide();
  EXPECT_EQ(notes.GetNotesState(), (std::array<bool, 9>{}));
}

}  // namespace
}  // namespace hub
