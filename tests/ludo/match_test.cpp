/*
 * Plays the rules of a Ludo match through dice and peg taps: entering, moving, capturing, sharing
 * a tile, missing, fouling and winning. Each test starts a game, lays pegs by step count, rolls,
 * steps frames until the match settles, and then reads pegs, seat, log and sounds. Steps run from
 * 0 in the house through 1 on the start tile to 57 at home. Pegs are laid after the start and
 * before the roll that uses them, and the manual dice fix a roll where its value matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ludo/board/ludo_peg_controller.h"
#include "ludo/board/ludo_peg_location_manager.h"
#include "ludo/engine/ludo_dice_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;
using Players = Ludo_NUMBER_OF_PLAYERS;

// The anchored position is in the same space as the tiles' own, so the two can be compared
// directly.
platform::Vector2 Ground(const Ludo_Peg_Controller& peg) {
  return peg.transformAs<platform::RectTransform>().anchoredPosition();
}

TEST_F(LudoTest, PeopleTapDiceAndPegsFromANearEndPositionToAWin) {
  StartGame(Players::FOUR_PLAYER);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  LayPeg("blue1", 57);
  LayPeg("blue2", 57);
  LayPeg("blue3", 53);
  LayPeg("blue4", 54);

  std::vector<Ludo_TURN> turns{SeatInTurn()};
  // An extra turn leaves the seat unchanged, so turns are told apart by the number of hand-overs,
  // not by a change of seat.
  int seen = HandOvers();
  // Must run after every action, so that each hand-over is seen and its seat recorded. The
  // assertion inside returns only from this lambda, not from the test.
  auto settle = [&] {
    ASSERT_TRUE(StepUntilSettled());
    if (HandOvers() != seen) {
      seen = HandOvers();
      turns.push_back(SeatInTurn());
    }
  };
  // Blue's turns are steered with the manual dice; the others roll.
  std::vector<int> blueRolls{1, 2, 4};
  // Three rolls need only two taps. The 1 takes blue4 from 54 to 55 and the 2 takes it on to 57.
  // Then blue3, on 53, is the lone movable peg, so the 4 moves it to 57 without a tap and wins.
  std::vector<std::string> blueTaps{"blue4", "blue4"};
  // The limit of 200 passes ends a match that stalls; the phase check after the loop then fails
  // instead of the test hanging.
  for (int guard = 0; guard < 200 && Phase() != TurnPhase::OVER; ++guard) {
    if (Phase() == TurnPhase::AWAITING_ROLL) {
      if (SeatInTurn() == PLAYER_4) {
        ASSERT_FALSE(blueRolls.empty());
        TapManualDice(blueRolls.front());
        blueRolls.erase(blueRolls.begin());
      } else {
        TapDice();
      }
    } else if (Phase() == TurnPhase::AWAITING_PEG) {
      const std::vector<std::string> movable = MovablePegs();
      ASSERT_FALSE(movable.empty());
      if (SeatInTurn() == PLAYER_4) {
        ASSERT_FALSE(blueTaps.empty());
        // The same pair is expected at both of blue's choices, because 53 and 54 can each take the
        // 1, and 53 and 55 can each take the 2.
        EXPECT_EQ(movable, (std::vector<std::string>{"blue3", "blue4"}));
        TapPeg(blueTaps.front());
        blueTaps.erase(blueTaps.begin());
      } else {
        TapPeg(movable.front());
      }
    }
    settle();
  }
  ASSERT_EQ(Phase(), TurnPhase::OVER);
  // The win took exactly the three planned rolls.
  EXPECT_TRUE(blueRolls.empty());
  EXPECT_EQ(Peg("blue3").pegCurrentValue, 57);
  EXPECT_EQ(harness.logs().Count("Ludo game over"), 1);
  // The colour blue's seat shows: red, the menu's first choice, at the bottom.
  EXPECT_TRUE(harness.logs().Has("Ludo game over: RED wins"));
  EXPECT_EQ(Ludo_LocalStorage::getInstance().winnerColor, Ludo_PEG_COLOR::RED);

  // Each hand-over goes to the next active seat, or keeps the seat for an extra turn.
  for (std::size_t i = 1; i < turns.size(); ++i) {
    const int from = static_cast<int>(turns[i - 1]);
    const int to = static_cast<int>(turns[i]);
    // The seats wrap round: from 4 the next is 4 % 4 + 1 = 1, and from 2 it is 3.
    EXPECT_TRUE(to == from || to == from % 4 + 1) << from << " -> " << to;
  }
  EXPECT_GE(std::count(turns.begin(), turns.end(), PLAYER_1), 1);

  // Nothing follows the end: no turn, no roll, no second panel.
  const int handOvers = HandOvers();
  const std::size_t lines = harness.logs().Lines().size();
  // Both ways of rolling are tried. Each is refused with one log line, which accounts for the two
  // extra lines below; a third would mean that something still ran.
  Engine().diceThrown();
  Engine().diceManual(3);
  harness.StepSeconds(5);
  EXPECT_EQ(HandOvers(), handOvers);
  EXPECT_EQ(harness.logs().Count("Ludo game over"), 1);
  EXPECT_EQ(harness.logs().Lines().size(), lines + 2) << harness.logs().Dump();
  EXPECT_EQ(harness.logs().Count("DICETHROWN RETURNED"), 2);
}

TEST_F(LudoTest, TheRunsFirstRollIsASixAndAnyHousePegEntersOntoItsStartTile) {
  StartGame(Players::TWO_PLAYER);
  TapDice();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Ludo_LocalStorage::getInstance().diceValue, 6);
  EXPECT_TRUE(harness.logs().Has("SIX"));
  // Only the house pegs are there to move, and a six lets each of them out, so the player has to
  // choose.
  EXPECT_EQ(MovablePegs(), (std::vector<std::string>{"blue1", "blue2", "blue3", "blue4"}));
  const int handOvers = HandOvers();
  TapPeg("blue2");
  ASSERT_TRUE(StepUntilSettled());
  Ludo_Peg_Controller& peg = Peg("blue2");
  EXPECT_EQ(peg.pegCurrentValue, 1);  // the rest of the six is not used
  EXPECT_FALSE(peg.isPegInHouse);
  const platform::Vector2 startTile = Engine().tilesTranformList[1]->anchoredPosition();
  EXPECT_EQ(Ground(peg), startTile);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);  // the six's extra turn
  // An extra turn counts as a hand-over, although the seat stays the same.
  EXPECT_EQ(HandOvers(), handOvers + 1);
  EXPECT_TRUE(harness.logs().Has("EXTRA TURN"));
  // One sound for one step: entering is a single move, not six.
  EXPECT_EQ(LudoTest::Played("token_move"), 1);
  EXPECT_EQ(LudoTest::Played("diceroll"), 1);
}

TEST_F(LudoTest, ThreeSixesInATurnAreAFoulThatIsNotPlayed) {
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  // Each six moves blue1 by six, from 10 to 16 and then 22, and keeps the turn. The pegs in the
  // house could also move, so a tap is needed each time.
  for (int six = 0; six < 2; ++six) {
    TapManualDice(6);
    ASSERT_TRUE(StepUntilSettled());
    ASSERT_EQ(Phase(), TurnPhase::AWAITING_PEG);
    TapPeg("blue1");
    ASSERT_TRUE(StepUntilSettled());
    ASSERT_EQ(SeatInTurn(), PLAYER_4);
  }
  // Taken after the first two sixes have been played: the foul cancels only the third and does not
  // take the earlier moves back.
  const std::vector<int> before = AllSteps();
  TapManualDice(6);
  // An ordinary manual roll would be in its ROLLING phase here. The foul is already handing over
  // when the tap returns.
  EXPECT_EQ(Phase(), TurnPhase::HANDING_OVER);
  EXPECT_EQ(harness.logs().Count("Too Many Sixes!"), 1);
  EXPECT_TRUE(harness.logs().Has("MISS"));
  EXPECT_TRUE(MovablePegs().empty());
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(SeatInTurn(), PLAYER_2);
  EXPECT_EQ(AllSteps(), before);
  // The third six is still recorded in the turn's list, though it is not played.
  EXPECT_EQ(Ludo_DiceManager::instance->diceRolls.back().rollsList, (std::vector<int>{6, 6, 6}));
}

TEST_F(LudoTest, APegThatCannotReachHomeExactlyIsAMiss) {
  StartGame(Players::TWO_PLAYER);
  // 54 + 4 is 58, one past home at 57, and the pegs in the house cannot leave on a 4, so nothing
  // can move.
  LayPeg("blue1", 54);
  TapManualDice(4);
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(SeatInTurn(), PLAYER_2);
  EXPECT_TRUE(harness.logs().Has("MISS"));
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 54);
}

TEST_F(LudoTest, ACaptureSendsThePegHomeAndKeepsTheTurn) {
  StartGame(Players::FOUR_PLAYER);
  // Blue's step count equals the tile number here, while red's runs 39 ahead of it: 51 - 39 is
  // tile 12, the one blue1 reaches from 11.
  LayPeg("red1", 51);   // red's last ring tile, 12
  LayPeg("blue1", 11);  // one short of it
  Ludo_Peg_Controller& red = Peg("red1");
  TapManualDice(1);  // blue1 is the lone movable peg: it moves at once
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 12);
  // The step count and the house flag change at once; the peg's picture gets home later, which is
  // why its position is checked last.
  EXPECT_EQ(red.pegCurrentValue, 0);
  EXPECT_TRUE(red.isPegInHouse);
  EXPECT_TRUE(harness.logs().Has("GREAT"));
  EXPECT_EQ(LudoTest::Played("kill_alter"), 1);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);  // the capture's extra turn, before the hand-over
  EXPECT_TRUE(harness.logs().Has("EXTRA TURN"));
  harness.StepSeconds(0.5);  // the captured peg's jump home lands
  EXPECT_EQ(red.position(), red.pegHomePosition);
}

TEST_F(LudoTest, PegsSharingASafeTileFanOutAndNoneIsCaptured) {
  StartGame(Players::FOUR_PLAYER);
  // By the same offset 48 - 39 is tile 9, and blue1 goes from 8 to 9, so both pegs end on it.
  LayPeg("red1", 48);  // tile 9
  LayPeg("blue1", 8);
  Ludo_Peg_Controller& red = Peg("red1");
  Ludo_Peg_Controller& blue = Peg("blue1");
  TapManualDice(1);
  ASSERT_TRUE(StepUntilSettled());
  harness.StepSeconds(0.2);  // the fan-out's tweens
  EXPECT_EQ(red.pegCurrentValue, 48);
  EXPECT_EQ(LudoTest::Played("safe_cell"), 1);
  const platform::Vector2 tile = Engine().tilesTranformList[9]->anchoredPosition();
  const float d = Engine().pegLocationManager->locationDifference;
  // The list is the mover, then the pegs it shares with: mover low left, the other high right.
  EXPECT_NEAR(Ground(blue).x, tile.x - d, 1e-4);
  EXPECT_NEAR(Ground(blue).y, tile.y - d, 1e-4);
  EXPECT_NEAR(Ground(red).x, tile.x + d, 1e-4);
  EXPECT_NEAR(Ground(red).y, tile.y + d, 1e-4);
  EXPECT_TRUE(red.isOverLapping && blue.isOverLapping);
  // Pegs that share a tile are drawn smaller, their original scale divided by 1.2.
  EXPECT_NEAR(red.transform().localScale().x, red.pegOriginalScale.x / 1.2f, 1e-4);
  // Nothing was captured and no six was rolled, so the turn passes on.
  EXPECT_EQ(SeatInTurn(), PLAYER_1);
}

TEST_F(LudoTest, HomePegsAreLaidOutAtOnceAndAHoppingPegGrowsToItsJumpScale) {
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 57);
  LayPeg("blue2", 57);
  LayPeg("blue3", 57);
  // Laid at once, without tweens: the three-peg layout around the last home tile.
  const platform::Vector2 home = Engine().tilesTranformList[76]->anchoredPosition();
  const float d = Engine().pegLocationManager->locationDifference;
  EXPECT_NEAR(Ground(Peg("blue3")).x, home.x, 1e-4);
  EXPECT_NEAR(Ground(Peg("blue3")).y, home.y + d, 1e-4);
  EXPECT_NEAR(Peg("blue1").transform().localScale().x, Peg("blue1").pegOriginalScale.x / 1.2f,
              1e-4);

  // The other three pegs are home, so blue4 is the only one that can move and sets off without a
  // tap.
  LayPeg("blue4", 10);
  Ludo_Peg_Controller& peg = Peg("blue4");
  TapManualDice(5);
  ASSERT_TRUE(StepUntil([] { return LudoTest::Phase() == TurnPhase::MOVING; }));
  float largest = 0;
  // The scale is sampled after every frame, because the peg is at its largest only in the middle
  // of a hop.
  while (Phase() == TurnPhase::MOVING) {
    harness.Step();
    largest = std::max(largest, peg.transform().localScale().x);
  }
  EXPECT_FLOAT_EQ(largest, Ludo_Peg_Controller::kJumpScale);
  harness.StepFrames(3);
  EXPECT_EQ(peg.transform().localScale(), peg.pegOriginalScale);
  EXPECT_EQ(peg.pegCurrentValue, 15);
  // One sound for each of the five hops from 10 to 15.
  EXPECT_EQ(LudoTest::Played("token_move"), 5);
}

TEST_F(LudoTest, WithOneSharedDiceEverySeatRollsIt) {
  // Set before the game starts, so the match is built with the shared dice; the check below finds
  // no diceP4.
  Ludo_LocalStorage::getInstance().diceType = Ludo_DICE_TYPE::SAME_DICE;
  StartGame(Players::TWO_PLAYER);
  platform::GameObject* dice = platform::GameObject::Find("diceObject");
  ASSERT_NE(dice, nullptr);
  // Looks the button up at each call, so it gives the state at that moment.
  auto clickable = [dice] { return dice->GetComponent<platform::Button>()->IsInteractable(); };
  EXPECT_TRUE(clickable());
  EXPECT_EQ(platform::GameObject::Find("diceP4"), nullptr);
  LayPeg("blue1", 10);
  Tap(dice);
  EXPECT_TRUE(FindUnder("GameController", "diceAnimator")->activeInHierarchy());
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(Phase(), TurnPhase::AWAITING_PEG);  // the run's first roll: a six
  // The dice must be dead while a peg is awaited and live again once the six's extra turn begins.
  EXPECT_FALSE(clickable());
  EXPECT_FALSE(FindUnder("GameController", "diceAnimator")->activeInHierarchy());
  TapPeg("blue1");
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 16);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  EXPECT_TRUE(clickable());
}

TEST_F(LudoTest, SoundsPlayOnlyWhileSoundEffectsAreOn) {
  // Switched off before the start, so that the opening turn is silent too.
  Ludo_LocalStorage::getInstance().setSoundStatus(Ludo_SOUND_TYPE::SFX, "OFF");
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  TapManualDice(3);
  ASSERT_TRUE(StepUntilSettled());
  // The move still happens with the sound off: 10 + 3 is 13.
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 13);
  for (const char* clip : {"diceroll", "token_move", "opponent_turn"})
    EXPECT_EQ(Played(clip), 0) << clip;
  EXPECT_EQ(Ludo_LocalStorage::getInstance().getSoundStatus(Ludo_SOUND_TYPE::SFX), "OFF");
  // The two sound settings are stored apart, so switching the effects off leaves the music on.
  EXPECT_EQ(Ludo_LocalStorage::getInstance().getSoundStatus(Ludo_SOUND_TYPE::MUSIC), "ON");
}

}  // namespace
}  // namespace ludo::ludotest
