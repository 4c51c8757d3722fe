/*
 * Checks the ludo rules as plain functions on numbers, with no game running: the tile paths, the
 * grid of cells, which pegs may move, who is captured and how pegs on one tile spread. The shared
 * measure is a peg's step count: 0 in its house, 1 on its start tile, 51 on its last ring tile, 57
 * at home, so step n stands on path entry n - 1. kPaths feeds the path and grid tests, while
 * Registry and Put build the positions for the arrival tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "ludo/board/board_tiles.h"
#include "ludo/board/ludo_constants.h"
#include "ludo/board/peg_rules.h"
#include "tests/support/log_capture.h"

namespace ludo {
namespace {

using Color = Ludo_PEG_COLOR;

// The expected tile numbers of one colour. The ring is 1 to 52 and each colour adds six home tiles
// from firstHome on, red 53 to 58 up to blue 71 to 76, which gives the board its 76 tiles.
struct PathCase {
  Color color;
  int start;
  int lastRing;
  int firstHome;
};

constexpr PathCase kPaths[] = {
    {Color::RED, 14, 12, 53},
    {Color::GREEN, 27, 25, 59},
    {Color::YELLOW, 40, 38, 65},
    {Color::BLUE, 1, 51, 71},
};

TEST(LudoPathsTest, EachColourWalksFiftyOneRingTilesFromItsStartThenItsHomeColumn) {
  for (const PathCase& c : kPaths) {
    const Ludo_Constants::Path& path = Ludo_Constants::PathOf(c.color);
    SCOPED_TRACE(c.start);
    EXPECT_EQ(path[0], c.start);
    EXPECT_EQ(path[50], c.lastRing);
    for (int i = 1; i < 51; ++i)  // the ring in walking order, wrapping from 52 to 1
      EXPECT_EQ(path[i], path[i - 1] % 52 + 1);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(path[51 + i], c.firstHome + i);
    // The ring tile just before the start is never walked.
    const int before = c.start == 1 ? 52 : c.start - 1;
    // Red starts on 14 and leaves the ring at 12, so 13 must be missing from its path.
    EXPECT_EQ(std::count(path.begin(), path.end(), before), 0);
    // 51 ring tiles and 6 home tiles make 57, so no tile comes twice.
    EXPECT_EQ(std::set<int>(path.begin(), path.end()).size(), 57u);
  }
}

TEST(LudoPathsTest, SafeTilesAreTheStartsAndTheTileEightAheadOfEach) {
  // The comparison is element by element, so the order of the list is checked too.
  EXPECT_EQ(Ludo_Constants::safeSpots, (std::array<int, 8>{14, 9, 1, 48, 35, 40, 22, 27}));
  for (const PathCase& c : kPaths) {
    EXPECT_TRUE(IsSafeTile(c.start));
    // Entry 8 is eight tiles past the start: 22 for red, 35 for green, 48 for yellow, 9 for blue.
    EXPECT_TRUE(IsSafeTile(Ludo_Constants::PathOf(c.color)[8]));
  }
  EXPECT_FALSE(IsSafeTile(12));
  // Zero is what PathTile gives for a peg in its house, and it must not pass for a safe tile.
  EXPECT_FALSE(IsSafeTile(0));
}

TEST(LudoPathsTest, StepsNameTheTileAPegStandsOn) {
  EXPECT_EQ(PathTile(Color::RED, 0), 0);  // in its house: no tile, and no path entry is read
  EXPECT_EQ(PathTile(Color::RED, 1), 14);
  EXPECT_EQ(PathTile(Color::RED, 51), 12);
  EXPECT_EQ(PathTile(Color::RED, 57), 58);
  // Path entry 37: 27 + 37 = 64, less 52 is 12, the tile red reaches at step 51. The capture tests
  // use this meeting point.
  EXPECT_EQ(PathTile(Color::GREEN, 38), 12);
  EXPECT_EQ(PathTile(Color::BLUE, 9), 9);
  EXPECT_EQ(PathTile(Color::RED, 48), 9);
  // One step past home has no path entry either and also gives 0.
  EXPECT_EQ(PathTile(Color::BLUE, 58), 0);
}

// Diagonal cells count as neighbours, but a cell is not its own neighbour, so two successive tiles
// on one cell fail.
bool Neighbours(const GridCell& a, const GridCell& b) {
  return std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1 && !(a == b);
}

TEST(LudoTileGridTest, TheShippedGridWalksEveryPathCellByNeighbouringCell) {
  kvtest::LogCapture logs;
  const std::optional<TileGrid> grid = TileGrid::Load();
  ASSERT_TRUE(grid.has_value()) << logs.Dump();
  EXPECT_EQ(grid->CellOf(1), (GridCell{13, 6}));  // blue's start, bottom arm
  for (const PathCase& c : kPaths) {
    // Walking whole paths, not just the ring, also checks the step from the ring into each home
    // column.
    const Ludo_Constants::Path& path = Ludo_Constants::PathOf(c.color);
    for (std::size_t i = 1; i < path.size(); ++i) {
      EXPECT_TRUE(Neighbours(grid->CellOf(path[i - 1]), grid->CellOf(path[i])))
          << "tiles " << path[i - 1] << " and " << path[i];
    }
  }
  // The ring closes: 52 is followed by 1.
  EXPECT_TRUE(Neighbours(grid->CellOf(52), grid->CellOf(1)));
  // The houses: blue bottom left, red top left, green top right, yellow bottom right; each
  // start tile lies in the arm beside its house.
  EXPECT_EQ(grid->CellOf(14), (GridCell{6, 1}));
  EXPECT_EQ(grid->CellOf(27), (GridCell{1, 8}));
  EXPECT_EQ(grid->CellOf(40), (GridCell{8, 13}));
  // Clockwise on screen: from blue's start up the bottom arm, then along the left arm.
  EXPECT_LT(grid->CellOf(2).row, grid->CellOf(1).row);
  EXPECT_LT(grid->CellOf(7).column, grid->CellOf(6).column);
}

TEST(LudoTileGridTest, BrokenGridsAreRefusedWithTheirReason) {
  struct Case {
    std::string text;
    std::string reason;
  };
  // The cells run row by row, 15 to a row, so 75 of them fill rows 0 to 4 without a repeat and are
  // one short of the count.
  std::string seventyFive = R"({"tiles": [)";
  for (int i = 0; i < 75; ++i)
    seventyFive += (i ? "," : "") + std::string("[") + std::to_string(i / 15) + "," +
                   std::to_string(i % 15) + "]";
  seventyFive += "]}";
  // The extra [0, 0] in front brings the count to 76, so the size check passes and tile 2 repeats
  // the cell of tile 1. Tiles are numbered from 1 in the reasons.
  std::string duplicate = R"({"tiles": [[0, 0])";
  for (int i = 0; i < 75; ++i)
    duplicate += ",[" + std::to_string(i / 15) + "," + std::to_string(i % 15) + "]";
  duplicate += "]}";
  std::string outside = seventyFive;
  // The closing "]}" gives way to a 76th tile, so the count is right and only the new cell can be
  // refused.
  outside.replace(outside.size() - 2, 2, ",[15, 0]]}");
  std::string fraction = seventyFive;
  // The row is not a whole number and must be refused rather than rounded to a cell.
  fraction.replace(fraction.size() - 2, 2, ",[14.5, 3]]}");
  const Case cases[] = {
      {"", "not JSON"},
      {"{\"tiles\": [", "not JSON"},
      {"[]", "no \"tiles\" list"},
      {R"({"tiles": {}})", "no \"tiles\" list"},
      {seventyFive, "75 tiles where the board has 76"},
      {duplicate, "tile 2 shares its cell with an earlier tile"},
      {outside, "tile 76 is not a [row, column] cell of the board"},
      {fraction, "tile 76 is not a [row, column] cell of the board"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(TileGrid::Read(c.text, &reason).has_value()) << c.text;
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(LudoTileGridTest, AMissingAssetIsALoggedErrorNamingIt) {
  kvtest::LogCapture logs;
  EXPECT_FALSE(TileGrid::Load("ludo/no_such_tiles.json").has_value());
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Error), 1);
  EXPECT_TRUE(logs.Has("ludo/no_such_tiles.json"));
}

TEST(LudoMoveRulesTest, APegMovesOnlyToHomeExactlyAndLeavesItsHouseOnlyWithASix) {
  struct Case {
    int steps;
    bool home;
    bool house;
    int roll;
    bool movable;
  };
  // Home is step 57: from 54 a roll of 3 lands on it exactly, while a 4 would make 58 and is
  // refused.
  const Case cases[] = {
      {54, false, false, 1, true},  {54, false, false, 2, true},  {54, false, false, 3, true},
      {54, false, false, 4, false}, {54, false, false, 5, false}, {54, false, false, 6, false},
      {0, false, true, 6, true},    {0, false, true, 5, false},   {0, false, true, 1, false},
      {57, true, false, 1, false},  {57, true, false, 6, false},  {30, false, false, 6, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanPegMove(c.steps, c.home, c.house, c.roll), c.movable)
        << c.steps << " steps, roll " << c.roll;
  }
}

// The sixteen pegs in registry order, all in their houses.
std::array<PegSpot, 16> Registry() {
  std::array<PegSpot, 16> pegs{};
  const Color colours[] = {Color::RED, Color::GREEN, Color::YELLOW, Color::BLUE};
  // Four pegs to a colour: i / 4 puts red at 0 to 3, green at 4 to 7, yellow at 8 to 11 and blue
  // at 12 to 15. The index constants below depend on this order.
  for (int i = 0; i < 16; ++i)
    pegs[i] = {colours[i / 4], 0, true};
  return pegs;
}

// Writes both fields together, so a peg is in its house exactly when its steps are 0.
void Put(std::array<PegSpot, 16>& pegs, int index, int steps) {
  pegs[index].steps = steps;
  pegs[index].inHouse = steps == 0;
}

constexpr int kRed1 = 0, kRed2 = 1, kGreen1 = 4, kGreen2 = 5, kGreen3 = 6, kYellow1 = 8,
              kBlue1 = 12, kBlue2 = 13;

TEST(LudoArrivalTest, ARedPegOnItsLastRingTileIsCapturedAndCapturesThere) {
  auto pegs = Registry();
  Put(pegs, kRed1, 51);    // tile 12
  Put(pegs, kGreen1, 38);  // tile 12
  Arrival green = CheckArrival(pegs, kGreen1);
  EXPECT_FALSE(green.safeTile);
  EXPECT_EQ(green.captured, kRed1);
  // The same position asked with red as the mover: the capture works both ways, since the tile
  // belongs to neither colour's safe tiles.
  Arrival red = CheckArrival(pegs, kRed1);
  EXPECT_EQ(red.captured, kGreen1);
}

TEST(LudoArrivalTest, OnlyTheFirstOpponentInRegistryOrderIsCapturedOnAnUnsafeTile) {
  auto pegs = Registry();
  Put(pegs, kGreen2, 38);
  Put(pegs, kGreen3, 38);
  Put(pegs, kRed2, 51);  // the mover
  const Arrival arrival = CheckArrival(pegs, kRed2);
  // Both greens are listed as met, but only the lower index is captured.
  EXPECT_EQ(arrival.sameTile, (std::vector<int>{kGreen2, kGreen3}));
  EXPECT_EQ(arrival.captured, kGreen2);
}

TEST(LudoArrivalTest, ASafeTileIsSharedByEveryoneOnIt) {
  auto pegs = Registry();
  Put(pegs, kRed1, 48);     // tile 9
  Put(pegs, kRed2, 48);     // tile 9
  Put(pegs, kYellow1, 22);  // yellow's path: 40..52 then 1..: tile 9 is step 22
  Put(pegs, kBlue1, 9);     // the mover
  const Arrival arrival = CheckArrival(pegs, kBlue1);
  EXPECT_TRUE(arrival.safeTile);
  // -1 stands for no capture. The pegs on the tile are still listed, in registry order, including
  // two of one colour.
  EXPECT_EQ(arrival.captured, -1);
  EXPECT_EQ(arrival.sameTile, (std::vector<int>{kRed1, kRed2, kYellow1}));
}

TEST(LudoArrivalTest, HousePegsAndTheMoversOwnColourAreNeverMet) {
  auto pegs = Registry();
  Put(pegs, kBlue1, 1);
  Put(pegs, kBlue2, 1);
  const Arrival arrival = CheckArrival(pegs, kBlue1);  // red, green, yellow all in houses
  // Blue 2 shares tile 1 with the mover but is its own colour, so it is left out.
  EXPECT_TRUE(arrival.sameTile.empty());
  EXPECT_EQ(arrival.captured, -1);
}

TEST(LudoFanOutTest, SameStepPairsAreFoundInPairOrderOnce) {
  EXPECT_EQ(SameStepList({5, 5, 9, 9}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(SameStepList({5, 9, 5, 9}), (std::vector<int>{0, 2, 1, 3}));
  // Pairs are compared as (0,1), (0,2), (0,3), (1,2) and so on. Here (0,3) matches first and (1,2)
  // later, which gives 0, 3, 1, 2. With three equal counts, each index is still listed once.
  EXPECT_EQ(SameStepList({5, 9, 9, 5}), (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(SameStepList({7, 7, 7, 2}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SameStepList({0, 0, 0, 3}), (std::vector<int>{}));  // house pegs never
  // Pegs at home are grouped like those on the board; only a count of 0 is left out.
  EXPECT_EQ(SameStepList({57, 57, 57, 57}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(SameStepList({1, 2, 3, 4}), (std::vector<int>{}));
}

TEST(LudoFanOutTest, LayoutsFollowTheTableOfListSizes) {
  struct Case {
    std::vector<int> steps;
    std::vector<FanPlacement> placements;
  };
  // A placement reads as the index into steps, the offset direction and the scale divisor. Two or
  // three pegs on one count use 1.2, four use 1.4, and five get no layout at all.
  const Case cases[] = {
      {{5}, {}},
      {{5, 5}, {{0, {-1, -1}, 1.2f}, {1, {1, 1}, 1.2f}}},
      {{5, 5, 5}, {{0, {-1, -1}, 1.2f}, {1, {1, -1}, 1.2f}, {2, {0, 1}, 1.2f}}},
      {{57, 57, 57, 57},
       {{0, {-1, -1}, 1.4f}, {1, {1, -1}, 1.4f}, {2, {-1, 1}, 1.4f}, {3, {1, 1}, 1.4f}}},
      // Two pairs of two counts: two two-peg layouts.
      {{5, 5, 9, 9},
       {{0, {-1, -1}, 1.2f}, {1, {1, 1}, 1.2f}, {2, {-1, -1}, 1.2f}, {3, {1, 1}, 1.2f}}},
      // A shared safe tile of several colours: only a same-colour pair first or last spreads.
      {{9, 48, 48, 22}, {}},
      {{48, 48, 9, 22}, {{0, {-1, -1}, 1.2f}, {1, {1, 1}, 1.2f}}},
      {{9, 22, 48, 48}, {{2, {-1, -1}, 1.2f}, {3, {1, 1}, 1.2f}}},
      {{1, 1, 1, 1, 1}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<FanPlacement> placements = FanOut(c.steps);
    // Stops the test on a size mismatch, since the loop below indexes both lists.
    ASSERT_EQ(placements.size(), c.placements.size()) << ::testing::PrintToString(c.steps);
    for (std::size_t i = 0; i < placements.size(); ++i) {
      EXPECT_EQ(placements[i].member, c.placements[i].member);
      EXPECT_EQ(placements[i].offset, c.placements[i].offset);
      EXPECT_FLOAT_EQ(placements[i].scaleDivisor, c.placements[i].scaleDivisor);
    }
  }
}

}  // namespace
}  // namespace ludo
