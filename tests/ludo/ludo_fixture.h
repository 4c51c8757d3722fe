#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/navigation/scene_ids.h"
#include "ludo/engine/ludo_enums.h"
#include "ludo/engine/turn_cycle.h"
#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace ludo {
class Ludo_GameManager;
class Ludo_Peg_Controller;
}  // namespace ludo

namespace ludo::ludotest {

// The app as it runs, with the Ludo game installed: the persistent frame, every scene of the
// scene table (Ludo's own over its placeholders), a phone-sized screen, a fresh Ludo store.
class LudoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs after the fixture's set-up of the engine, before the persistent frame boots.
  virtual void BeforeBoot() {}

 public:
  // Opens the scene through the navigator and settles.
  void Open(hub::CoreScene scene);
  // Opens Game_Ludo for the count of people and steps until the game has started.
  void StartGame(Ludo_NUMBER_OF_PLAYERS players);
  void Settle();
  std::string ActiveScene() const;

  static Ludo_GameManager& Engine();
  static TurnPhase Phase();
  static Ludo_TURN SeatInTurn();
  static Ludo_Peg_Controller& Peg(const std::string& name);  // "red1" .. "blue4"

  // Taps through the pointer dispatch: the dice of the seat in turn, a peg's tap target, the
  // manual dice button of a value (its parent shown first), a named element.
  void TapDice();
  void TapPeg(const std::string& name);
  void TapManualDice(int value);
  void Tap(platform::GameObject* element);
  void PressEscape();
  // Frames until the condition holds, for at most `seconds` of game time; false on time-out.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10);
  // Frames until the turn awaits a roll or a peg, or the game is over.
  bool StepUntilSettled(double seconds = 10);

  // A peg put at a step count after the start, as a game could have left it (0: its house,
  // 57: home); the colour's pegs are laid out again.
  static void LayPeg(const std::string& name, int steps);
  static std::vector<std::string> MovablePegs();
  // Every peg's steps, in registry order.
  static std::vector<int> AllSteps();
  int HandOvers() const;
  // How often the game started the clip ("diceroll").
  static int Played(const std::string& clip);

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
};

// The child at a path under the named active element, or nullptr.
platform::GameObject* FindUnder(const std::string& name, const std::string& path);

}  // namespace ludo::ludotest
