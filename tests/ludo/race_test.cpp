#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ludo/board/ludo_peg_controller.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_dice_holder.h"
#include "ludo/engine/ludo_dice_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;

// Each case starts a four-seat game with blue (seat 4, in turn) holding pegs on 10 and 20
// steps, plays into a phase of blue's turn and disturbs it there. Whatever the disturbance,
// the turn is handed over exactly once and no peg moves but the one the case names.
struct RaceCase {
  const char* name;
  std::function<void(LudoTest&)> play;
  void (*lay)() = nullptr;  // more of the position, laid before the case plays
  Ludo_TURN nextSeat = PLAYER_1;
  const char* moved = nullptr;  // the one peg that moves, and to how many steps
  int movedTo = 0;
  bool blueIsComputer = false;
  int computerRolls = 0;  // the computer's rolls the case lets happen
};

class LudoRaceTest : public LudoTest, public ::testing::WithParamInterface<RaceCase> {};

bool DiceClickable() {
  const Ludo_DiceHolder* holder = LudoTest::Engine().diceP4.Get();
  return holder != nullptr && holder->gameObject().activeInHierarchy() &&
         holder->diceButton->IsInteractable();
}

// Through the seat panel, as a player does: opened, blue's "-", done.
void RemoveBlue() {
  LD_InGame::instance->Click_AddRemovePlayer();
  Ludo_AddRemovePlayer& panel = *LD_InGame::instance->_AddRemovePlayer;
  ASSERT_EQ(panel.p4Text->text(), "-");
  panel.p4ClikcAction();
  EXPECT_EQ(panel.p4Text->text(), "+");
  panel.doneButtonAction();
}

// The turn clock runs out in the next frame.
void RunOutOfTime() {
  LudoTest::Engine().playerManager->timeLeft = 0.001f;
}

// The computer's first roll of the run is a 6 with blue1 on 10 and blue2 on 20 and two pegs in
// the house: the first house peg comes out, onto its start tile.
constexpr const char* kComputerMoves = "blue3";
constexpr int kComputerMovesTo = 1;

const RaceCase kCases[] = {
    {"SecondDiceTapInTheRollAnimation",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::ROLLING);
       t.TapDice();  // the dice stay tappable while they roll
       EXPECT_EQ(t.harness.logs().Count("DICETHROWN RETURNED"), 1);
       ASSERT_TRUE(t.StepUntilSettled());
       t.TapPeg("blue1");
     },
     nullptr, PLAYER_1, "blue1", 13},
    {"DiceShownAgainWhileAPegIsAwaited",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_TRUE(t.StepUntilSettled());
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::AWAITING_PEG);
       LudoTest::Engine().setDiceSettings();  // as the settings panel does
       EXPECT_FALSE(DiceClickable());
       LudoTest::Engine().diceThrown();
       EXPECT_EQ(t.harness.logs().Count("DICETHROWN RETURNED"), 1);
       t.TapPeg("blue2");
     },
     nullptr, PLAYER_1, "blue2", 23},
    {"DiceShownAgainWhileAPegMoves",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_TRUE(t.StepUntilSettled());
       t.TapPeg("blue1");
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::MOVING);
       LudoTest::Engine().setDiceSettings();
       EXPECT_FALSE(DiceClickable());
       LudoTest::Engine().diceThrown();
       LudoTest::Engine().diceManual(4);
       EXPECT_EQ(t.harness.logs().Count("DICETHROWN RETURNED"), 2);
       LudoTest::Peg("blue2").onPegClicked();  // its marker is gone: a stray tap
     },
     nullptr, PLAYER_1, "blue1", 13},
    {"SeatRemovedWhileItsRollIsAwaited", [](LudoTest&) { RemoveBlue(); }},
    {"SeatRemovedInTheRollAnimation",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::ROLLING);
       RemoveBlue();
     }},
    {"SeatRemovedWhileAPegIsAwaited",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_TRUE(t.StepUntilSettled());
       RemoveBlue();
       LudoTest::Peg("blue1").onPegClicked();
     }},
    {"SeatRemovedWhileItsPegMovesHome",
     [](LudoTest& t) {
       t.TapManualDice(2);
       ASSERT_TRUE(t.StepUntilSettled());
       t.TapPeg("blue3");
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::MOVING);
       const int handOvers = t.HandOvers();
       RemoveBlue();
       EXPECT_EQ(t.HandOvers(), handOvers);  // the move ends first
     },
     [] { LudoTest::LayPeg("blue3", 55); }, PLAYER_1, "blue3", 57},
    {"SeatRemovedWhileAMissHandsOver",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::ROLLING);
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::HANDING_OVER; }));
       RemoveBlue();
     },
     [] {
       LudoTest::LayPeg("blue1", 0);
       LudoTest::LayPeg("blue2", 0);
     }},
    {"TimeOutInTheRollAnimation",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_EQ(LudoTest::Phase(), TurnPhase::ROLLING);
       RunOutOfTime();
       t.harness.Step();
       EXPECT_EQ(t.harness.logs().Count("Time's up! Turn Skipped"), 1);
       // The dropped roll's animation stops with it.
       EXPECT_FALSE(LudoTest::Engine().diceP4->diceAnimator->activeSelf());
     }},
    {"TimeOutWhileAMissHandsOver",
     [](LudoTest& t) {
       t.TapManualDice(3);
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::HANDING_OVER; }));
       RunOutOfTime();
     },
     [] {
       LudoTest::LayPeg("blue1", 0);
       LudoTest::LayPeg("blue2", 0);
     }},
    {"ComputerSeatRemovedWhileItsRollIsPending", [](LudoTest&) { RemoveBlue(); }, nullptr, PLAYER_1,
     nullptr, 0, true, 0},
    {"ComputerSeatRemovedInTheRollAnimation",
     [](LudoTest& t) {
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::ROLLING; }));
       RemoveBlue();
     },
     nullptr, PLAYER_1, nullptr, 0, true, 1},
    {"ComputerSeatRemovedWhileItsPegMoves",
     [](LudoTest& t) {
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::MOVING; }));
       RemoveBlue();
     },
     nullptr, PLAYER_1, kComputerMoves, kComputerMovesTo, true, 1},
    {"ComputerSeatRemovedInItsWaitAfterTheMove",
     [](LudoTest& t) {
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::MOVING; }));
       ASSERT_TRUE(t.StepUntil([] { return LudoTest::Phase() == TurnPhase::HANDING_OVER; }));
       RemoveBlue();
     },
     nullptr, PLAYER_1, kComputerMoves, kComputerMovesTo, true, 1},
};

TEST_P(LudoRaceTest, GivesOneHandOverAndNoStrayMove) {
  const RaceCase& race = GetParam();
  Ludo_LocalStorage::getInstance().isP4_Cpu = race.blueIsComputer;
  StartGame(Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER);
  LayPeg("blue1", 10);
  LayPeg("blue2", 20);
  if (race.lay != nullptr) race.lay();
  std::vector<int> expected = AllSteps();
  const int handOvers = HandOvers();
  race.play(*this);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StepUntilSettled());
  harness.StepSeconds(3);  // anything still pending fires now

  EXPECT_EQ(HandOvers(), handOvers + 1);
  EXPECT_EQ(SeatInTurn(), race.nextSeat);
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_ROLL);
  if (race.moved != nullptr) {
    const std::string moved = race.moved;
    const int colour = moved.starts_with("blue") ? 3 : 0;
    expected[static_cast<std::size_t>(colour * 4 + (moved.back() - '1'))] = race.movedTo;
  }
  EXPECT_EQ(AllSteps(), expected);
  EXPECT_EQ(harness.logs().Count("EXTRA TURN"), 0);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), race.computerRolls);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Ludo, LudoRaceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RaceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ludo::ludotest
