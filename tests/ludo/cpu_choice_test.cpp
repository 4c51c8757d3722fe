#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "ludo/board/ludo_constants.h"
#include "ludo/board/peg_rules.h"
#include "ludo/cpu/cpu_choice.h"

namespace ludo {
namespace {

using Color = Ludo_PEG_COLOR;

CpuPeg House() {
  return {0, true, false};
}
CpuPeg Board(int steps) {
  return {steps, false, steps == Ludo_Constants::kHomeSteps};
}

struct ChoiceCase {
  const char* name;
  std::array<CpuPeg, 4> pegs;
  int roll;
  std::set<int> opponents;  // locations (steps along the seat's path) an opponent stands on
  int expected;
};

TEST(LudoCpuChoiceTest, PicksOnePegByTheFixedPreferences) {
  const ChoiceCase cases[] = {
      {"the peg that ends farthest", {Board(10), Board(30), House(), House()}, 3, {}, 1},
      {"the farthest, wherever in order", {Board(30), Board(10), House(), House()}, 3, {}, 0},
      {"equal counts: the lower index", {House(), Board(20), Board(20), House()}, 3, {}, 1},
      {"a six brings the house peg out", {Board(10), House(), Board(57), Board(57)}, 6, {}, 1},
      {"a six: the first house peg in order", {House(), Board(10), House(), Board(57)}, 6, {}, 0},
      {"a six and no house peg: the last movable board peg",
       {Board(10), Board(20), Board(52), Board(57)},
       6,
       {},
       1},
      {"a six with all four in the house: the first",
       {House(), House(), House(), House()},
       6,
       {},
       0},
      {"an opponent's tile first, even a safe one",
       {Board(5), Board(30), House(), House()},
       4,
       {9},
       0},
      {"an opponent before a house peg with a six",
       {Board(10), House(), House(), House()},
       6,
       {16},
       0},
      // An opponent on the seat's path entry 3, where no house peg can go with a 4.
      {"a house peg never goes for an opponent",
       {House(), Board(10), Board(20), Board(54)},
       4,
       {4},
       2},
      {"an opponent out of reach of the only peg near it",
       {Board(54), Board(10), House(), House()},
       4,
       {58},
       1},
      {"nothing can move", {House(), House(), Board(57), House()}, 3, {}, -1},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int answer = CpuChoice::Choose(
        c.pegs, c.roll, [&c](int location) { return c.opponents.contains(location); });
    EXPECT_EQ(answer, c.expected);
  }
}

TEST(LudoCpuChoiceTest, WithoutAnOpponentQueryItStillChooses) {
  EXPECT_EQ(CpuChoice::Choose({Board(10), Board(30), House(), House()}, 3, {}), 1);
}

// Sixteen pegs in their houses, in registry order: red 1-4, green 1-4, yellow 1-4, blue 1-4.
std::vector<PegSpot> EmptyRegistry() {
  std::vector<PegSpot> registry;
  for (Color color : {Color::RED, Color::GREEN, Color::YELLOW, Color::BLUE}) {
    for (int i = 0; i < 4; ++i)
      registry.push_back({color, 0, true});
  }
  return registry;
}

void Put(std::vector<PegSpot>& registry, int index, int steps) {
  registry[static_cast<std::size_t>(index)].steps = steps;
  registry[static_cast<std::size_t>(index)].inHouse = steps == 0;
}

TEST(LudoPegsAtLocationTest, FindsTheFirstOpponentWhereThePegWouldStand) {
  const Ludo_Constants::Path& red = Ludo_Constants::redPath;
  std::vector<PegSpot> registry = EmptyRegistry();
  // Red's 5th step is tile 18: green's 44th and yellow's 31st.
  Put(registry, 6, 44);                                       // green 3
  Put(registry, 9, 31);                                       // yellow 2
  Put(registry, 1, 5);                                        // red 2, red's own colour
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 5, red), 6);  // registry order
  Put(registry, 6, 0);
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 5, red), 9);
  Put(registry, 9, 0);
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 5, red), -1);  // only red itself is there

  // The house flag, not the steps, says a peg is in its house.
  registry[4] = {Color::GREEN, 44, true};
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 5, red), -1);

  // Nothing past home and nothing before the start tile, and no entry outside the path read.
  Put(registry, 12, 57);
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 58, red), -1);
  EXPECT_EQ(PegAtLocation(registry, Color::RED, 0, red), -1);
}

TEST(LudoPegsAtLocationTest, APegAtHomeNeverMeetsAnotherColour) {
  std::vector<PegSpot> registry = EmptyRegistry();
  for (int index : {0, 4, 8, 12})
    Put(registry, index, Ludo_Constants::kHomeSteps);
  for (Color color : {Color::RED, Color::GREEN, Color::YELLOW, Color::BLUE}) {
    for (int location = 1; location <= Ludo_Constants::kHomeSteps; ++location)
      EXPECT_EQ(PegAtLocation(registry, color, location, Ludo_Constants::PathOf(color)), -1);
  }
}

}  // namespace
}  // namespace ludo
