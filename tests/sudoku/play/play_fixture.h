#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "sudoku/levels/difficulty.h"
#include "tests/support/harness.h"

namespace hub {

class YV_GameManager;
class YV_ItemSubGrid;
class YV_MainGrid;
class YV_BoosterBtn;

namespace playtest {

struct LoggedEvent {
  int id;
  int value;
  int value2;
  bool operator==(const LoggedEvent&) const = default;
};

// The hub's persistent frame and navigator, the real game scene on a headless engine, and
// taps through the UI's pointer dispatch at the buttons' places on the screen.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The first-run settings of the app.
  static void WriteDefaultSettings();
  // Selects the difficulty and its counter and opens the game scene through the navigator.
  void StartGame(Difficulty difficulty, int counter);
  // Frames until the navigator is idle.
  void Settle();
  std::string ActiveScene() const;

  // A press and a release at the middle of the element, one frame each.
  void Tap(platform::GameObject* element);
  void TapCell(int row, int col);
  void TapDigit(int digit);
  // "Undo", "Eraser", "Notes" or "Hint".
  void TapTool(const std::string& name);
  void TapPath(const std::string& path);

  YV_MainGrid& Grid();
  YV_GameManager& Controller();
  YV_ItemSubGrid& Cell(int row, int col);
  YV_BoosterBtn& Booster(const std::string& name);
  platform::GameObject* Find(const std::string& path);
  // The solution digit of a cell of the level in play.
  int Solution(int row, int col);
  // The first empty cell in board order.
  std::pair<int, int> FirstEmpty();
  // A digit that a peer of the cell holds, so that placing it is rejected.
  int ConflictingDigit(int row, int col);
  // Sound clips started so far, by name ("sudoku_valid").
  std::vector<std::string> Sounds() const;
  // The texts of the toasts on screen.
  std::vector<std::string> Toasts() const;

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
  std::vector<LoggedEvent> events;
  std::vector<std::pair<std::string, int>> playerData;
};

}  // namespace playtest
}  // namespace hub
