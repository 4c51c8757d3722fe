#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/navigation/scene_ids.h"
#include "carrom/common/carrom_enums.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "tests/support/harness.h"

namespace carrom {
class CoinController;
class DataManager;
class GameManager;
class PlayerManager;
class StrikerController;
}  // namespace carrom

namespace carrom::carromtest {

// The app as it runs, with the carrom game installed: the persistent frame, every scene of the
// scene table (carrom's own over its placeholders), a phone-sized screen, offline.
class CarromTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Opens the scene through the navigator and settles.
  void Open(hub::CoreScene scene);
  void Settle();
  std::string ActiveScene() const;

  // Opens Game_Carrom for the mode, as the menu would set it up, and steps until player 1's
  // striker waits for its first shot (for two players, after the seating choice given).
  void StartMatch(GAME_MODE mode, bool freeStyle = true,
                  const std::string& seating = "OppositeSide");
  // What the menu's opponent search leaves for a room match: room roomId (fee 500, prize 1000)
  // and the opponent "Rahul" at foundIndex among eleven pictures (more than ten: the search
  // draws from them).
  static void SetUpRoom(int roomId, int foundIndex);
  // Opens the match scene for the mode set up as the menu's match starts do: the menu's
  // screens leave first.
  void OpenMatchFromTheMenu();
  // Frames until the player on turn waits to shoot (or the game is over).
  bool StepUntilReady(double seconds = 30);
  bool StepUntil(const std::function<bool()>& done, double seconds = 10);

  static GameManager& Referee();
  static PlayerManager& Players();
  static DataManager& Menu();
  static StrikerController& Striker(TURN player);
  // The coins in the referee's order: 0-8 black, 9-17 white, 18 the queen.
  static CoinController& Coin(int index);

  // A picture of the window under the snapshot folder, checked to hold more than a few colours.
  void Snapshot(const std::string& name);
  // Taps through the pointer dispatch.
  void Tap(platform::GameObject* element);
  void TapNamed(const std::string& name);
  void PressEscape();
  // A pull of `pull` world units back from the striker of the player, away from `aim`: the
  // striker shoots along aim.
  void Shoot(TURN player, platform::Vector3 aim, float pull, int frames = 40);
  // Puts a coin at rest at a place on the board, in play (its home from now on).
  static void PlaceCoin(int index, float x, float z);
  // Lays a pot for the player: the coin by a pocket and the striker on its baseline; returns the
  // direction to shoot (a pull of 1 pots it). Step a few frames before shooting.
  static platform::Vector3 SetUpPot(int index, TURN player = TURN::PLAYER_1);
  // Takes a coin off the board as if it had been scored long ago.
  static void TakeOff(int index);

  static int Played(const std::string& clip);
  int LogCount(const std::string& line);

  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
};

}  // namespace carrom::carromtest
