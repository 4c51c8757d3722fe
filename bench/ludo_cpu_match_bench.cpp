/*
 * Times whole matches between four computer seats, played on the rule functions alone with no
 * scene or engine. PlayMatch keeps all 16 pegs in one flat list and takes each turn through the
 * roll, the foul check, the choice of a peg, the move with its capture, and the change of seat.
 * One random generator serves all the matches, so each match goes on from where the previous one
 * left the sequence.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "ludo/board/ludo_constants.h"
#include "ludo/board/peg_rules.h"
#include "ludo/cpu/cpu_choice.h"
#include "ludo/engine/dice_rules.h"
#include "ludo/engine/seat_rules.h"
#include "platform/core/random.h"

namespace {

using ludo::CpuPeg;
using ludo::Ludo_Constants;
using ludo::Ludo_PEG_COLOR;
using ludo::Ludo_TURN;
using ludo::PegSpot;

constexpr std::array<Ludo_PEG_COLOR, 4> kSeatColours{Ludo_PEG_COLOR::RED, Ludo_PEG_COLOR::GREEN,
                                                     Ludo_PEG_COLOR::YELLOW, Ludo_PEG_COLOR::BLUE};
constexpr int kTurnLimit = 20000;  // far beyond any match: a rule that stalls fails the run

// A whole match of four computer seats on the board's plain rules, as the turn engine plays
// it: the biased dice, the turn's record and its foul, the move rule, the computer's choice,
// the arrival's capture, extra turns and the seat order. Returns the winning seat's index, or
// -1 when the match did not end.
int PlayMatch(platform::Random& random) {
  // A peg's index is its seat index times 4 plus its number from 0: peg 3 of seat index 2 is at
  // 11. The order must stay that of kSeatColours.
  std::vector<PegSpot> registry;  // red 1-4, green 1-4, yellow 1-4, blue 1-4
  for (Ludo_PEG_COLOR colour : kSeatColours) {
    for (int i = 0; i < 4; ++i)
      registry.push_back({colour, 0, true});
  }
  std::vector<ludo::Ludo_DiceRoll> records;
  const std::array<bool, 4> active{true, true, true, true};
  Ludo_TURN seat = Ludo_TURN::PLAYER_4;
  int turnId = 0;
  bool firstRoll = true;
  for (int turn = 0; turn < kTurnLimit; ++turn) {
    const int base = ludo::SeatIndex(seat) * 4;
    const Ludo_PEG_COLOR colour = kSeatColours[static_cast<std::size_t>(ludo::SeatIndex(seat))];
    const Ludo_Constants::Path& path = Ludo_Constants::PathOf(colour);
    std::array<CpuPeg, 4> pegs;
    bool onBoard = false;
    for (int i = 0; i < 4; ++i) {
      const PegSpot& spot = registry[static_cast<std::size_t>(base + i)];
      const bool home = spot.steps == Ludo_Constants::kHomeSteps;
      pegs[static_cast<std::size_t>(i)] = {spot.steps, spot.inHouse, home};
      onBoard = onBoard || (!spot.inHouse && !home);
    }
    // The opening roll is a fixed 6 and draws nothing from the generator.
    int roll = firstRoll ? 6 : ludo::RollDice(random, onBoard);
    firstRoll = false;
    bool sameTurn = roll == 6;
    int moving = -1;
    // RecordRoll stands first so that every roll is recorded, even one that can move nothing. When
    // it returns true, moving stays -1 and the turn is lost, six or not.
    if (!ludo::RecordRoll(records, turnId, seat, roll) && (roll == 6 || onBoard)) {
      int movable = 0;
      for (int i = 0; i < 4; ++i) {
        const CpuPeg& peg = pegs[static_cast<std::size_t>(i)];
        if (ludo::CanPegMove(peg.steps, peg.hasReached, peg.inHouse, roll)) {
          ++movable;
          moving = i;
        }
      }
      // With one movable peg, moving already holds it. The computer's choice is asked for only
      // when there are two or more.
      if (movable > 1) {
        moving = ludo::CpuChoice::Choose(pegs, roll, [&](int location) {
          return ludo::PegAtLocation(registry, colour, location, path) >= 0;
        });
      }
    }
    if (moving < 0) {
      sameTurn = false;  // a miss or a foul
    } else {
      PegSpot& mover = registry[static_cast<std::size_t>(base + moving)];
      // Leaving the house takes one step, not six: steps go from 0 to 1. The extra turn for the
      // six is kept, because sameTurn was set before roll is changed here.
      if (mover.inHouse) {
        mover.inHouse = false;
        roll = 1;
      }
      mover.steps += roll;
      const ludo::Arrival arrival = ludo::CheckArrival(registry, base + moving);
      if (arrival.captured >= 0) {
        // The captured peg keeps its colour and goes back into its house at 0 steps. The list
        // doesn't grow, so the mover reference stays valid.
        registry[static_cast<std::size_t>(arrival.captured)] = {
            registry[static_cast<std::size_t>(arrival.captured)].color, 0, true};
        sameTurn = true;
      }
      if (mover.steps == Ludo_Constants::kHomeSteps) {
        sameTurn = true;
        bool allHome = true;
        for (int i = 0; i < 4; ++i)
          allHome = allHome && registry[static_cast<std::size_t>(base + i)].steps ==
                                   Ludo_Constants::kHomeSteps;
        if (allHome) return ludo::SeatIndex(seat);
      }
    }
    if (!sameTurn) {
      seat = ludo::NextActiveSeat(seat, active);
      // The id changes only with the seat, so the rolls of a seat's extra turns are recorded under
      // the same id.
      ++turnId;
    }
  }
  return -1;
}

void BM_LudoFourComputerMatch(benchmark::State& state) {
  // The fixed seed makes the sequence of matches repeat from run to run.
  platform::Random random(20240611);
  std::array<int, 4> wins{};
  for (auto _ : state) {
    const int winner = PlayMatch(random);
    if (winner < 0) {
      state.SkipWithError("a match did not end");
      break;
    }
    ++wins[static_cast<std::size_t>(winner)];
    benchmark::DoNotOptimize(winner);
  }
  // kIsRate divides the count by the elapsed time, which gives matches per second.
  state.counters["matches"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  for (std::size_t seat = 0; seat < wins.size(); ++seat)
    state.counters["wins_seat" + std::to_string(seat + 1)] = wins[seat];
}
BENCHMARK(BM_LudoFourComputerMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
