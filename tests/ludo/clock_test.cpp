/*
 * Plays a two-player game in simulated time and checks the turn clock: when it runs, what a
 * time-out does to the turn, and how the ring and the warning sound follow it. PLAYER_4 has the
 * first turn and PLAYER_2 the next, so the seat in turn shows whether a time-out has happened.
 * Steps are chosen to stop just before and just after a limit of the fifteen-second turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/frame/frame_rate_manager.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;
using Players = Ludo_NUMBER_OF_PLAYERS;

Ludo_PlayerManager& Clock() {
  return *LudoTest::Engine().playerManager;
}

// Takes a seat from 1 to 4; any other number would index outside the array.
float Ring(int seat) {
  const Ludo_PlayerManager& clock = Clock();
  const platform::Handle<platform::Image>* rings[] = {
      &clock.profileProgress1, &clock.profileProgress2, &clock.profileProgress3,
      &clock.profileProgress4};
  return (*rings[seat - 1])->fillAmount();
}

TEST_F(LudoTest, TheClockStandsStillWhileTheGameStartsWhilePausedAndInChallengeGames) {
  Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
  Open(hub::CoreScene::Game_Ludo);
  ASSERT_TRUE(Engine().isGameStarting);
  harness.StepSeconds(0.5);
  EXPECT_EQ(Clock().timeLeft, Ludo_PlayerManager::TIME_FOR_TURN);
  EXPECT_EQ(Ring(4), 0);

  ASSERT_TRUE(StepUntil([] { return !LudoTest::Engine().isGameStarting; }));
  Clock().pauseClock();
  // Longer than a whole turn, so a clock that ran on would have passed the turn to the other seat.
  harness.StepSeconds(20);
  EXPECT_EQ(Clock().timeLeft, Ludo_PlayerManager::TIME_FOR_TURN);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  Clock().unpauseClock();
  harness.StepSeconds(1);
  EXPECT_NEAR(Clock().timeLeft, 14, 0.05);

  // The mode changes in mid-game, with 14 s left; 20 s more would run the turn out if the clock
  // still counted.
  Ludo_LocalStorage::getInstance().game_Mode = Ludo_GAME_MODE::CHALLENGE;
  harness.StepSeconds(20);
  EXPECT_NEAR(Clock().timeLeft, 14, 0.05);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  EXPECT_FALSE(harness.logs().Has("Time's up"));
}

TEST_F(LudoTest, AtFifteenSecondsTheTurnIsSkippedWithoutItsExtraTurn) {
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  TapManualDice(6);  // an extra turn earned, and a peg awaited
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(Phase(), TurnPhase::AWAITING_PEG);
  ASSERT_TRUE(Engine().isSameTurn);
  const int handOvers = HandOvers();
  // Steps by the time really left, because the roll has used up part of the turn. At 0.2 s before
  // the end the ring shows 0.2 / 15, about 0.013.
  harness.StepSeconds(Clock().timeLeft - 0.2);
  EXPECT_EQ(HandOvers(), handOvers);
  EXPECT_GT(Ring(4), 0);
  EXPECT_LT(Ring(4), 0.02);

  harness.StepSeconds(0.25);
  EXPECT_EQ(harness.logs().Count("Time's up! Turn Skipped"), 1);
  EXPECT_EQ(HandOvers(), handOvers + 1);
  EXPECT_EQ(SeatInTurn(), PLAYER_2);  // no extra turn
  EXPECT_FALSE(Engine().isSameTurn);
  EXPECT_TRUE(MovablePegs().empty());
  // The six that was waiting for a peg is dropped, not played.
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 10);
  // The next turn has its own fifteen seconds, and its ring.
  EXPECT_FALSE(Clock().isTimerPaused);
  EXPECT_GT(Clock().timeLeft, 14.7f);
  EXPECT_GT(Ring(2), 0.98);
  EXPECT_EQ(Ring(4), 0);
}

TEST_F(LudoTest, TheWarningTicksThroughTheLastQuarterAndPlaysOnPastTheReset) {
  StartGame(Players::TWO_PLAYER);
  // A quarter of 15 s is 3.75 s, so 3.8 s left is still too early and the next 0.1 s crosses the
  // limit.
  harness.StepSeconds(11.2);  // 3.8 s left
  EXPECT_EQ(LudoTest::Played("sfx_TimeRunningOut"), 0);
  EXPECT_NEAR(Ring(4), 3.8 / 15, 0.01);
  EXPECT_EQ(Ring(1) + Ring(2) + Ring(3), 0);
  harness.StepSeconds(0.1);
  EXPECT_EQ(LudoTest::Played("sfx_TimeRunningOut"), 1);
  EXPECT_TRUE(Clock().audioSource->isPlaying());
  // Stops at about 14.8 s, still inside the turn. A one-second clip can start about four times in
  // this span; three allows for gaps between plays.
  harness.StepSeconds(3.5);
  ASSERT_EQ(SeatInTurn(), PLAYER_4);
  // A one-second clip, started again whenever it has ended.
  EXPECT_GE(LudoTest::Played("sfx_TimeRunningOut"), 3);
  EXPECT_LE(LudoTest::Played("sfx_TimeRunningOut"), 4);
  const int chimes = LudoTest::Played("sfx_TurnChange");
  harness.StepSeconds(0.3);
  ASSERT_EQ(SeatInTurn(), PLAYER_2);
  EXPECT_EQ(LudoTest::Played("sfx_TurnChange"), chimes + 1);
  // The time out's reset leaves the warning to its end: it is not stopped.
  EXPECT_TRUE(Clock().audioSource->isPlaying());
}

TEST_F(LudoTest, WithSoundEffectsOffTheWarningStaysSilent) {
  Ludo_LocalStorage::getInstance().setSoundStatus(Ludo_SOUND_TYPE::SFX, "OFF");
  StartGame(Players::TWO_PLAYER);
  // Passes both the last quarter and the time-out, so each sound had its moment to play, and the
  // turn still changes without them.
  harness.StepSeconds(15.2);
  EXPECT_EQ(SeatInTurn(), PLAYER_2);
  EXPECT_EQ(LudoTest::Played("sfx_TimeRunningOut"), 0);
  EXPECT_EQ(LudoTest::Played("sfx_TurnChange"), 0);
}

TEST_F(LudoTest, AtDoubleSpeedTheTurnRunsOutInHalfTheRealTime) {
  StartGame(Players::TWO_PLAYER);
  hub::FrameRateManager::instance->TIME_SCALE = 2;
  // 7.4 s at double speed are 14.8 s of the turn, just short of its end; 0.2 s more make 15.2.
  harness.StepSeconds(7.4);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  harness.StepSeconds(0.2);
  EXPECT_EQ(SeatInTurn(), PLAYER_2);
  EXPECT_EQ(harness.logs().Count("Time's up! Turn Skipped"), 1);
}

}  // namespace
}  // namespace ludo::ludotest
