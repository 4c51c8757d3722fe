/*
 * Checks the dice, seat and turn rules directly, with no scene loaded. The dice tests go from a
 * raw draw to a face, then to the record that detects a foul, and the seat tests go from a player
 * count to the seats and the order of turns between them. The turn cycle is driven by hand through
 * its phases to see which calls it accepts in each. The store is a process-wide singleton, so its
 * test resets it before reading; the other tests build their own state.
 */
#include <gtest/gtest.h>

#include <array>

#include "ludo/engine/dice_rules.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/engine/seat_rules.h"
#include "ludo/engine/turn_cycle.h"
#include "platform/core/random.h"

namespace ludo {
namespace {

using enum Ludo_TURN;

// Of the eight draws 1 to 8, three (6, 7 and 8) end as a six, which is where the 3/8 share in the
// next test comes from.
TEST(LudoDiceTest, SevenAndEightCountAsSix) {
  EXPECT_EQ(DrawToRoll(7), 6);
  EXPECT_EQ(DrawToRoll(8), 6);
  for (int draw = 1; draw <= 6; ++draw)
    EXPECT_EQ(DrawToRoll(draw), draw);
}

TEST(LudoDiceTest, WithNoPegOnTheBoardASixComesThreeTimesInEight) {
  // The fixed seed repeats the same rolls on each run, so a failure here points to a changed rule
  // or generator and not to chance.
  platform::Random random(20260318);
  constexpr int kRolls = 40000;
  // Indexed by face, so slot 0 is spare and has to stay empty.
  std::array<int, 7> biased{}, fair{};
  for (int i = 0; i < kRolls; ++i) {
    ++biased[RollDice(random, false)];
    ++fair[RollDice(random, true)];
  }
  EXPECT_EQ(biased[0], 0);
  EXPECT_EQ(fair[0], 0);
  // Wide bounds: the expected shares are 3/8 and 1/8 without a peg out, 1/6 with one.
  EXPECT_NEAR(biased[6] / double(kRolls), 3.0 / 8, 0.02);
  // With 40000 rolls a share of 1/8 has a standard deviation of about 0.0017, so the bound of
  // 0.015 is roughly nine times that.
  for (int face = 1; face <= 5; ++face)
    EXPECT_NEAR(biased[face] / double(kRolls), 1.0 / 8, 0.015) << face;
  for (int face = 1; face <= 6; ++face)
    EXPECT_NEAR(fair[face] / double(kRolls), 1.0 / 6, 0.015) << face;
}

TEST(LudoDiceTest, ThreeSixesInOneTurnsRecordAreAFoulHoweverSpread) {
  struct Case {
    std::vector<int> rolls;
    int foulAt;  // index of the roll that fouls, -1 none
  };
  const Case cases[] = {
      {{6, 6, 6}, 2},  {{6, 4, 6, 6}, 3},  // a capture kept the turn after the 4
      {{6, 6, 5}, -1}, {{6, 6}, -1},      {{6, 6, 1, 6, 6}, 3},
  };
  for (const Case& c : cases) {
    std::vector<Ludo_DiceRoll> record;
    int foulAt = -1;
    // Stops at the first foul: in 6, 6, 1, 6, 6 the third six is at index 3, and the last roll is
    // not recorded.
    for (std::size_t i = 0; i < c.rolls.size() && foulAt < 0; ++i) {
      // The 7 is the turn's number. It stays the same for the whole row, so the rolls add up in
      // one entry.
      if (RecordRoll(record, 7, PLAYER_4, c.rolls[i])) foulAt = static_cast<int>(i);
    }
    EXPECT_EQ(foulAt, c.foulAt) << ::testing::PrintToString(c.rolls);
  }
  // A new turn starts a fresh record.
  std::vector<Ludo_DiceRoll> record;
  EXPECT_FALSE(RecordRoll(record, 1, PLAYER_4, 6));
  EXPECT_FALSE(RecordRoll(record, 1, PLAYER_4, 6));
  EXPECT_FALSE(RecordRoll(record, 2, PLAYER_1, 6));
  EXPECT_FALSE(RecordRoll(record, 2, PLAYER_1, 6));
  // Going back to number 1 finds its earlier entry, which still holds two sixes, so this six is
  // the third. The two sixes of turn 2 do not count towards it, and no third entry is added.
  EXPECT_TRUE(RecordRoll(record, 1, PLAYER_4, 6));
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[1].whichPlayer, PLAYER_1);
}

TEST(LudoSeatsTest, GamesSeatTheirPlayersAndPassTheTurnToTheNextActiveSeat) {
  struct Case {
    Ludo_NUMBER_OF_PLAYERS players;
    std::vector<Ludo_TURN> seats;
    std::vector<Ludo_TURN> order;  // turns from seat 4 on
  };
  const Case cases[] = {
      {Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER,
       {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4},
       {PLAYER_4, PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4}},
      {Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER,
       {PLAYER_4, PLAYER_1, PLAYER_2},
       {PLAYER_4, PLAYER_1, PLAYER_2, PLAYER_4}},
      {Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER, {PLAYER_4, PLAYER_2}, {PLAYER_4, PLAYER_2, PLAYER_4}},
      {Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartingSeats(c.players), c.seats);
    std::array<bool, 4> active{};
    // The flags are indexed by SeatIndex, not by the enum value, and NextActiveSeat reads them in
    // that order.
    for (Ludo_TURN seat : c.seats)
      active[static_cast<std::size_t>(SeatIndex(seat))] = true;
    EXPECT_EQ(PlayersForCount(static_cast<int>(c.seats.size())),
              c.seats.size() < 2 ? Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER : c.players);
    // A row without seats has no order to walk, and front() on an empty vector is undefined.
    if (c.order.empty()) continue;
    Ludo_TURN seat = c.order.front();
    for (std::size_t i = 1; i < c.order.size(); ++i) {
      // Each result is the start of the next call, so the row is walked as a game would: with
      // three players 4 goes to 1, 1 to 2, and 2 back to 4, skipping seat 3.
      seat = NextActiveSeat(seat, active);
      EXPECT_EQ(seat, c.order[i]);
    }
  }
  // A seat with no other active seat keeps the turn; no active seat at all gives none.
  EXPECT_EQ(NextActiveSeat(PLAYER_2, {false, true, false, false}), PLAYER_2);
  EXPECT_EQ(NextActiveSeat(PLAYER_2, {false, false, false, false}), NONE);
  // A seat that left passes to the next active one after it.
  EXPECT_EQ(NextActiveSeat(PLAYER_4, {true, false, true, false}), PLAYER_1);
}

TEST(LudoStoreTest, StartsAsARunStartsAndSoundStatusReadsOnUntilSet) {
  Ludo_LocalStorage::ResetForTests();
  const Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  EXPECT_EQ(store.diceValue, -1);
  EXPECT_EQ(store.playerNumber, Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER);
  EXPECT_EQ(store.diceType, Ludo_DICE_TYPE::SEPERATE_DICE);
  EXPECT_EQ(store.sittingSides, Ludo_SITTING_TYPE::OPPOSITE_SIDE);
  EXPECT_EQ(store.currentPlayerTurn, NONE);
  EXPECT_FALSE(store.isP4_Active || store.isP4_Cpu);
}

// The gates, phase by phase: what a roll, a tap and a removal of the seat in turn do.
TEST(LudoTurnCycleTest, OnlyWhatTheTurnAwaitsIsTaken) {
  TurnCycle cycle;
  EXPECT_FALSE(cycle.TakeRoll());  // before the start
  EXPECT_EQ(cycle.RemoveSeatInTurn(), TurnCycle::Removal::NOTHING);
  cycle.BeginTurn();
  // This number identifies the turn. It stays current through the roll, the move and the start of
  // the hand-over, until the next BeginTurn replaces it.
  const int first = cycle.handOver();
  EXPECT_FALSE(cycle.TakePeg());
  EXPECT_TRUE(cycle.TakeRoll());
  EXPECT_FALSE(cycle.TakeRoll());  // a second tap in the animation
  cycle.AwaitPeg();
  EXPECT_FALSE(cycle.TakeRoll());  // the dice shown again mid-turn
  EXPECT_TRUE(cycle.TakePeg());
  EXPECT_FALSE(cycle.TakePeg());  // one move at a time
  EXPECT_FALSE(cycle.TakeRoll());
  cycle.BeginHandOver();
  EXPECT_FALSE(cycle.TakeRoll());
  EXPECT_TRUE(cycle.IsCurrent(first));
  cycle.BeginTurn();  // an extra turn is a hand-over too
  EXPECT_FALSE(cycle.IsCurrent(first));
  cycle.End();
  // After the end even the latest number is no longer current, so work tied to it by number can
  // tell that the game is over.
  EXPECT_FALSE(cycle.IsCurrent(cycle.handOver()));
  // The end is final: a late BeginTurn leaves the phase at OVER.
  cycle.BeginTurn();
  EXPECT_EQ(cycle.phase(), TurnPhase::OVER);
  EXPECT_FALSE(cycle.TakeRoll());
}

TEST(LudoTurnCycleTest, RemovingTheSeatInTurnPassesAtOnceExceptMidMove) {
  struct Case {
    const char* phase;
    // Brings a cycle whose turn has just begun into the phase under test. The lambdas capture
    // nothing, which lets them convert to this plain function pointer.
    void (*reach)(TurnCycle&);
    TurnCycle::Removal removal;
  };
  const Case cases[] = {
      {"awaiting roll", [](TurnCycle&) {}, TurnCycle::Removal::PASS_NOW},
      {"rolling", [](TurnCycle& c) { c.TakeRoll(); }, TurnCycle::Removal::PASS_NOW},
      {"awaiting peg",
       [](TurnCycle& c) {
         c.TakeRoll();
         c.AwaitPeg();
       },
       TurnCycle::Removal::PASS_NOW},
      {"moving",
       [](TurnCycle& c) {
         c.TakeRoll();
         c.AwaitPeg();
         c.TakePeg();
       },
       TurnCycle::Removal::PASS_AFTER_MOVE},
      {"handing over",
       [](TurnCycle& c) {
         c.TakeRoll();
         c.BeginHandOver();
       },
       TurnCycle::Removal::PASS_NOW},
      {"over", [](TurnCycle& c) { c.End(); }, TurnCycle::Removal::NOTHING},
  };
  for (const Case& c : cases) {
    TurnCycle cycle;
    cycle.BeginTurn();
    c.reach(cycle);
    EXPECT_EQ(cycle.RemoveSeatInTurn(), c.removal) << c.phase;
    // Only the removal in mid-move leaves the mark that the mover has gone, since the pass has to
    // wait for the move to finish.
    EXPECT_EQ(cycle.moverLeft(), c.removal == TurnCycle::Removal::PASS_AFTER_MOVE) << c.phase;
    // The next turn has to clear the mark, or it would be taken for the new seat's.
    cycle.BeginTurn();
    EXPECT_FALSE(cycle.moverLeft());
  }
}

}  // namespace
}  // namespace ludo
