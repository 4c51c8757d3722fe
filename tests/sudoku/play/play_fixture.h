#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ads/test_ad_network.h"
#include "platform/core/game_object.h"
#include "sudoku/levels/difficulty.h"
#include "tests/support/harness.h"

namespace hub {

class YV_GameManager;
class YV_ItemSubGrid;
class YV_MainGrid;
class YV_BoosterBtn;

namespace playtest {

inline constexpr int kLevelStart = 10;
inline constexpr int kLevelComplete = 11;
inline constexpr int kLevelFailed = 12;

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
  // Taps the solution into open cells, in board order, until `leaveOpen` are left; returns how
  // many were placed (it stops at the first digit the board does not take).
  int SolveByTaps(int leaveOpen = 0);
  int OpenCells();
  // Writes the solution straight into open cells (as accepted digits) until `leaveOpen` are
  // left: a quick way to the end of a game, whose last digits are then tapped.
  void FillLeaving(int leaveOpen);
  // Fills all open cells but one (FillLeaving) and taps the solution into the last: the move
  // that completes the board. The end check then runs after its delay.
  void TapTheLastDigit();
  // Sound clips started so far, by name ("sudoku_valid").
  std::vector<std::string> Sounds() const;
  // The texts of the toasts on screen.
  std::vector<std::string> Toasts() const;

  // The run's test ad network.
  static platform::TestAdNetwork& Ads();
  // A rewarded video loaded and ready to show (the unit's next load fills).
  void LoadRewardedVideo();
  // Plays the video on screen to its end and closes it.
  void WatchVideoToTheEnd();

  // The level events (10, 11, 12) the analytics module queued since the last StartGame.
  std::vector<LoggedEvent> GameEvents() const;
  // The player-data "level" key (-1 when it was never set).
  static int PlayerDataLevel();

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};

 private:
  std::size_t events_from_ = 0;
};

}  // namespace playtest
}  // namespace hub
