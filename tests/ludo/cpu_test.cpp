#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ludo/board/ludo_peg_controller.h"
#include "ludo/board/ludo_peg_location_manager.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;
using Players = Ludo_NUMBER_OF_PLAYERS;

// What a match did, hand-over by hand-over: the seat that got the turn and every peg's steps.
struct MatchTrace {
  std::vector<Ludo_TURN> seats;
  std::vector<std::vector<int>> steps;
  Ludo_PEG_COLOR winner = Ludo_PEG_COLOR::RED;
  bool over = false;
};

class LudoCpuTest : public LudoTest {
 public:
  static void SetComputerSeats(bool p1, bool p2, bool p3, bool p4) {
    Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
    store.isP1_Cpu = p1;
    store.isP2_Cpu = p2;
    store.isP3_Cpu = p3;
    store.isP4_Cpu = p4;
  }

  // A four-seat game of computer seats only, on a reseeded random source, played to its end in
  // frames of 0.3 s.
  MatchTrace PlayComputerMatch(std::uint64_t seed) {
    MatchTrace trace;
    Ludo_LocalStorage::ResetForTests();  // the run's first roll again
    SetComputerSeats(true, true, true, true);
    Ludo_LocalStorage::getInstance().playerNumber = Players::FOUR_PLAYER;
    Open(hub::CoreScene::Game_Ludo);
    harness.engine().random().Seed(seed);
    int seen = -1;
    constexpr double kFrame = 0.3;
    for (int frame = 0; frame < 40000 && !trace.over; ++frame) {
      harness.Step(kFrame);
      const Ludo_GameManager* engine = Ludo_GameManager::instance.Get();
      if (engine == nullptr || engine->isGameStarting) continue;
      if (HandOvers() != seen) {
        seen = HandOvers();
        trace.seats.push_back(SeatInTurn());
        trace.steps.push_back(AllSteps());
      }
      trace.over = Phase() == TurnPhase::OVER;
    }
    trace.winner = Ludo_LocalStorage::getInstance().winnerColor;
    return trace;
  }
};

TEST_F(LudoCpuTest, FourComputerSeatsPlayASeededMatchToOneWinnerTheSameWayTwice) {
  const MatchTrace first = PlayComputerMatch(2024);
  ASSERT_TRUE(first.over);
  EXPECT_EQ(harness.logs().Count("Ludo game over"), 1);
  EXPECT_EQ(harness.logs().Count("DICETHROWN RETURNED"), 0);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
  // The winner colour is the one the seat showed.
  const Ludo_Peg_Container* winner = nullptr;
  for (Ludo_TURN seat : {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4}) {
    const Ludo_Peg_Container* container = Engine().containerOf(seat);
    if (container != nullptr && container->pegAssignedColor == first.winner) winner = container;
  }
  ASSERT_NE(winner, nullptr);
  EXPECT_TRUE(winner->allHome());
  // Each hand-over goes to the next seat, or keeps the seat for an extra turn.
  ASSERT_GT(first.seats.size(), 40u);
  for (std::size_t i = 1; i < first.seats.size(); ++i) {
    const int from = static_cast<int>(first.seats[i - 1]);
    const int to = static_cast<int>(first.seats[i]);
    EXPECT_TRUE(to == from || to == from % 4 + 1) << i << ": " << from << " -> " << to;
  }
  for (Ludo_TURN seat : {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4})
    EXPECT_GE(std::count(first.seats.begin(), first.seats.end(), seat), 10);

  // Nothing follows the end.
  const int handOvers = HandOvers();
  const int rolls = harness.logs().Count("DICE THROWN CPU");
  harness.StepSeconds(10, 0.3);
  EXPECT_EQ(HandOvers(), handOvers);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), rolls);
  EXPECT_EQ(harness.logs().Count("Ludo game over"), 1);
  // A computer turn never runs out, and the clock stopped at the end.
  EXPECT_EQ(harness.logs().Count("Time's up"), 0);
  EXPECT_TRUE(Engine().playerManager->isTimerPaused);

  Open(hub::CoreScene::MainMenu_Ludo);
  const MatchTrace second = PlayComputerMatch(2024);
  ASSERT_TRUE(second.over);
  EXPECT_EQ(second.winner, first.winner);
  EXPECT_EQ(second.seats, first.seats);
  EXPECT_EQ(second.steps, first.steps);
}

TEST_F(LudoCpuTest, AComputerSeatRollsASecondAfterItsTurnBeginsAndItsDiceRefuseATap) {
  SetComputerSeats(false, false, false, true);
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  LayPeg("blue3", 57);
  LayPeg("blue4", 57);
  harness.StepSeconds(0.9);
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_ROLL);
  TapDice();  // the dice of a computer seat stay tappable, and refuse the roll
  EXPECT_EQ(harness.logs().Count("DICETHROWN RETURNED"), 1);
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_ROLL);
  ASSERT_TRUE(StepUntil([] { return LudoTest::Phase() != TurnPhase::AWAITING_ROLL; }, 0.2));
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), 1);

  // The run's first roll, a 6: blue1 could go on to 16, but the house peg comes out, onto its
  // start tile only, and the six's extra turn rolls again a second after the move.
  const int handOvers = HandOvers();
  ASSERT_TRUE(StepUntil([&] { return HandOvers() != handOvers; }));
  EXPECT_EQ(Peg("blue2").pegCurrentValue, 1);
  EXPECT_FALSE(Peg("blue2").isPegInHouse);
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 10);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  EXPECT_TRUE(harness.logs().Has("EXTRA TURN"));
  harness.StepSeconds(1.05);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), 2);
}

TEST_F(LudoCpuTest, ASeatTurnedComputerInItsTurnPlaysByItselfFromItsNextTurn) {
  StartGame(Players::TWO_PLAYER);
  Ludo_LocalStorage::getInstance().isP4_Cpu = true;
  EXPECT_FALSE(Engine().isTurnCpu);
  TapManualDice(3);  // still the person's turn; every peg in its house: a miss
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_2; }));
  TapManualDice(3);
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_4; }));
  EXPECT_TRUE(Engine().isTurnCpu);
  harness.StepSeconds(1.05);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), 1);
}

TEST_F(LudoCpuTest, AComputerGoesForAnOpponentOnASafeTileAndCapturesNothing) {
  SetComputerSeats(false, false, false, true);
  StartGame(Players::FOUR_PLAYER);
  LayPeg("red1", 48);  // tile 9, safe: blue's 9th step
  LayPeg("blue1", 5);
  LayPeg("blue2", 30);
  EXPECT_EQ(
      Engine().pegLocationManager->getPegsAtLocation(9, Peg("blue2"), Ludo_Constants::bluePath),
      &Peg("red1"));
  TapManualDice(4);  // a set roll, before the computer's own
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() != PLAYER_4; }));
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 9);
  EXPECT_EQ(Peg("blue2").pegCurrentValue, 30);
  EXPECT_EQ(Peg("red1").pegCurrentValue, 48);
  EXPECT_FALSE(harness.logs().Has("GREAT"));
  EXPECT_FALSE(harness.logs().Has("EXTRA TURN"));
}

TEST_F(LudoCpuTest, AComputerNeverGivesUpAMoveItHas) {
  // An opponent on blue's path entry 3, where only a peg in its house could seem to go with a
  // 4; the peg at 54 cannot move a 4.
  SetComputerSeats(false, false, false, true);
  StartGame(Players::FOUR_PLAYER);
  LayPeg("red1", 43);  // tile 4
  LayPeg("blue2", 10);
  LayPeg("blue3", 20);
  LayPeg("blue4", 54);
  TapManualDice(4);
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() != PLAYER_4; }));
  EXPECT_EQ(Peg("blue3").pegCurrentValue, 24);
  EXPECT_EQ(Peg("blue2").pegCurrentValue, 10);
  EXPECT_EQ(Peg("blue4").pegCurrentValue, 54);
  EXPECT_TRUE(Peg("blue1").isPegInHouse);
  EXPECT_FALSE(harness.logs().Has("MISS"));
}

}  // namespace
}  // namespace ludo::ludotest
