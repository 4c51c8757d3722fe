// The plain rules: scoring a shot, the game's end, the trays, the gesture, undo snapshots.
#include <gtest/gtest.h>

#include "carrom/coins/coin_kinds.h"
#include "carrom/coins/tray_choice.h"
#include "carrom/match/moves_output.h"
#include "carrom/match/shot_rules.h"
#include "carrom/striker/thrust_rules.h"

namespace carrom {
namespace {

// ReadDrag takes the tuning, the drag length and the thrust held so far. Both ends of the window
// are excluded: lengths 0.3 and 1.5 read as outside. Inside it the thrust is the length times
// 12000, so 0.31 gives 3720 and 1.2 gives 14400. Outside it the held thrust comes back unchanged,
// as 5000 does at 0.3.
TEST(ThrustRules, TheDragWindowIsOpenAndTheThrustHoldsOutsideIt) {
  const DragTuning tuning;
  EXPECT_FALSE(ReadDrag(tuning, 0.3f, 0).inWindow);
  EXPECT_FALSE(ReadDrag(tuning, 1.5f, 0).inWindow);
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.3f, 5000).thrust, 5000);
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.31f, 0).thrust, 3720);
  const DragReading far = ReadDrag(tuning, 1.2f, 0);
  EXPECT_FLOAT_EQ(far.thrust, 14400);
  EXPECT_FLOAT_EQ(far.ringScale, 2.1f);
  // Feeding the last thrust back in is how a drag keeps its power when the finger moves back below
  // the window: 14400 survives a length of 0.1.
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.1f, far.thrust).thrust, 14400);
  // The threshold itself already counts as thrust, so the comparison is inclusive. A change to a
  // strict one would break the second check.
  EXPECT_FALSE(ShotHasThrust(0));
  EXPECT_TRUE(ShotHasThrust(THRUS_THRESTHOLD));
}

}  // namespace
}  // namespace carrom

namespace carrom {
namespace {

constexpr int B = CoinKind::COIN_BLACK;
constexpr int W = CoinKind::COIN_WHITE;
constexpr int Q = CoinKind::COIN_QUEEN;
constexpr TURN P1 = TURN::PLAYER_1;
constexpr TURN P2 = TURN::PLAYER_2;

// One row of the scoring table: the arguments of ScoreShot first, then what the score must hold.
// Rows are filled by position, so a new field has to go into every row at the same place.
struct ShotCase {
  const char* name;
  bool freeStyle;
  TURN shooter;
  // The state before the shot. A first value of true means a queen pocketed in an earlier shot is
  // still waiting for its cover.
  QueenState queen;
  // Pocketed pieces in order. The expected fates run parallel to this list, so fates[i] is what
  // happens to pots[i].
  std::vector<int> pots;
  // What remains on the board after the shot, as black, white, queen. A row that pots one white
  // and one black from nine each therefore says {8, 8, 1}.
  BoardCount left;
  bool strikerPotted;
  // Expected.
  bool sameTurn;
  std::vector<PotFate> fates;
  std::vector<std::string> toasts;
  std::string foulBanner;
  // Positional too: blacks, whites and queen of player 1, then the same three for player 2.
  Tallies tallies;
  bool queenHeldAfter;
  // True when the queen has to return to the board, whether it was held from an earlier shot or
  // fell in this one.
  bool queenGoesHome;
};

// Player 1 white, player 2 black in black and white games.
const MatchRules kFree{true, W, B};
// The first value is the free style flag, followed by the colours of player 1 and player 2. Both
// rule sets use the same colours, so a row's result differs between them only through the flag.
const MatchRules kBlackWhite{false, W, B};

using F = PotFate;

// The claim foul depends on the rule set. Free style raises it when a shot leaves {0, 0, 1}, only
// the queen; black and white raises it at {1, 1, 1} but not at {2, 0, 1}. A foul sends the
// shooter's own coin home uncredited, while a coin of the other colour stays down and counts for
// the opponent. With the striker pocketed, all the shot's coins go home. Toasts still report a
// cover that the same shot's foul then cancels, which is why "Queen Covered" can appear in a row
// where the queen goes home.
const ShotCase kShots[] = {
    {"an empty shot passes the turn",
     true,
     P1,
     {},
     {},
     {9, 9, 1},
     false,
     false,
     {},
     {},
     "",
     {},
     false,
     false},
    {"any coin keeps the turn in free style",
     true,
     P2,
     {},
     {W, B},
     {8, 8, 1},
     false,
     true,
     {F::ShooterTray, F::ShooterTray},
     {},
     "",
     {0, 0, false, 1, 1, false},
     false,
     false},
    {"the last white with the queen and no black left is the claim foul",
     true,
     P1,
     {},
     {W},
     {0, 0, 1},
     false,
     false,
     {F::GlideHome},
     {},
     "Queen Must Be Claimed First",
     {},
     false,
     false},
    {"a white and a black of player 1 (white) is a wrong colour",
     false,
     P1,
     {},
     {W, B},
     {5, 5, 1},
     false,
     false,
     {F::GlideHome, F::OpponentTray},
     {},
     "Wrong Color Potted",
     {0, 0, false, 1, 0, false},
     false,
     false},
    {"the other colour alone is a wrong colour",
     false,
     P2,
     {},
     {W},
     {5, 5, 1},
     false,
     false,
     {F::OpponentTray},
     {},
     "Wrong Color Potted",
     {0, 1, false, 0, 0, false},
     false,
     false},
    {"the shooter's colour keeps the turn",
     false,
     P2,
     {},
     {B},
     {4, 5, 1},
     false,
     true,
     {F::ShooterTray},
     {},
     "",
     {0, 0, false, 1, 0, false},
     false,
     false},
    {"black and white claims foul only at one black and one white left",
     false,
     P1,
     {},
     {W},
     {1, 1, 1},
     false,
     false,
     {F::GlideHome},
     {},
     "Queen Must Be Claimed First",
     {},
     false,
     false},
    {"black and white: the last own coin with the queen on board is no claim foul",
     false,
     P1,
     {},
     {W},
     {2, 0, 1},
     false,
     true,
     {F::ShooterTray},
     {},
     "",
     {0, 1, false, 0, 0, false},
     false,
     false},
    {"the queen alone keeps the turn and waits for its cover",
     true,
     P1,
     {},
     {Q},
     {9, 9, 0},
     false,
     true,
     {F::QueenHeld},
     {"Queen Potted, Needs Cover"},
     "",
     {},
     true,
     false},
    {"an empty shot after it fails the cover",
     true,
     P1,
     {true, false},
     {},
     {9, 9, 0},
     false,
     false,
     {},
     {"Failed to Cover Queen"},
     "",
     {},
     false,
     true},
    {"a coin after it covers the queen",
     true,
     P1,
     {true, false},
     {B},
     {8, 9, 0},
     false,
     true,
     {F::ShooterTray},
     {"Queen Covered"},
     "",
     {1, 0, true, 0, 0, false},
     false,
     false},
    {"the queen and a coin in one shot are covered at once",
     true,
     P2,
     {},
     {Q, W},
     {9, 8, 0},
     false,
     true,
     {F::QueenToShooter, F::ShooterTray},
     {"Queen Potted, Needs Cover", "Queen Covered"},
     "",
     {0, 0, false, 0, 1, true},
     false,
     false},
    {"a pocketed striker returns the shot's coins and the held queen",
     true,
     P1,
     {true, false},
     {B, W},
     {8, 8, 0},
     true,
     false,
     {F::GlideHome, F::GlideHome},
     {"Queen Covered", "Striker Potted"},
     "",
     {},
     false,
     true},
    {"a foul drops a queen pocketed in the same shot",
     false,
     P1,
     {},
     {Q, B},
     {8, 9, 0},
     false,
     false,
     {F::GlideHome, F::OpponentTray},
     {"Queen Potted, Needs Cover", "Queen Covered"},
     "Wrong Color Potted",
     {0, 0, false, 1, 0, false},
     false,
     true},
};

// Runs every row through ScoreShot and compares the whole score. The checks are EXPECTs, so one
// wrong field does not hide the others or stop the later rows.
TEST(ShotRules, EachShotIsScoredByTheRules) {
  for (const ShotCase& c : kShots) {
    // All rows share the same assertion lines, so without the trace a failure would not tell which
    // row it came from.
    SCOPED_TRACE(c.name);
    // The tallies before the shot are passed empty, so the expected tallies are exactly the
    // credits of this one shot. Adding to earlier tallies has its own test below.
    const ShotScore score = ScoreShot(c.freeStyle ? kFree : kBlackWhite, c.shooter, c.queen, {},
                                      c.pots, c.left, c.strikerPotted);
    EXPECT_EQ(score.isSameTurn, c.sameTurn);
    // Comparing whole vectors also checks the length: a fate missing or left over for some pot
    // fails here.
    EXPECT_EQ(score.fates, c.fates);
    // Only the texts and their order are compared here; the toast types are checked in the next
    // test.
    std::vector<std::string> toasts;
    for (const ToastLine& toast : score.toasts)
      toasts.push_back(toast.text);
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(score.foulBanner.value_or(""), c.foulBanner);
    // The foul cheer belongs to both kinds of foul: one that shows a banner, and a pocketed
    // striker, which is announced by a toast and may have no banner.
    EXPECT_EQ(score.foulCheer, !c.foulBanner.empty() || c.strikerPotted);
    EXPECT_EQ(score.tallies.p1_blacks, c.tallies.p1_blacks);
    EXPECT_EQ(score.tallies.p1_white, c.tallies.p1_white);
    EXPECT_EQ(score.tallies.p1_hasQueen, c.tallies.p1_hasQueen);
    EXPECT_EQ(score.tallies.p2_blacks, c.tallies.p2_blacks);
    EXPECT_EQ(score.tallies.p2_white, c.tallies.p2_white);
    EXPECT_EQ(score.tallies.p2_hasQueen, c.tallies.p2_hasQueen);
    EXPECT_EQ(score.queen.isQueenHolding, c.queenHeldAfter);
    EXPECT_EQ(score.queenGoesHome, c.queenGoesHome);
    // The combo lives exactly as long as the turn, so a lost turn resets it and a kept turn does
    // not.
    EXPECT_EQ(score.comboReset, !c.sameTurn);
  }
}

// The cheer needs both conditions. Queen plus coin, or two coins, pass in free style; a single
// coin is too few. The same white and black fail in black and white, because there the black is
// player 1's wrong colour and ends the turn.
TEST(ShotRules, TwoOrMorePiecesInAKeptTurnCheerAndTheToastsComeInOrder) {
  EXPECT_TRUE(ScoreShot(kFree, P1, {}, {}, {Q, B}, {8, 9, 0}, false).happyWordCheer);
  EXPECT_TRUE(ScoreShot(kFree, P1, {}, {}, {W, B}, {8, 8, 1}, false).happyWordCheer);
  EXPECT_FALSE(ScoreShot(kFree, P1, {}, {}, {B}, {8, 9, 1}, false).happyWordCheer);
  EXPECT_FALSE(ScoreShot(kBlackWhite, P1, {}, {}, {W, B}, {8, 8, 1}, false).happyWordCheer);
  const ShotScore covered = ScoreShot(kFree, P1, {}, {}, {Q, B}, {8, 9, 0}, false);
  EXPECT_EQ(covered.toasts[0].type, TOAST_TYPE::QUEEN_POTTED);
  EXPECT_EQ(covered.toasts[1].type, TOAST_TYPE::QUEEN_COVERED);
  EXPECT_TRUE(covered.queenCovered);
  const ShotScore striker = ScoreShot(kFree, P1, {}, {}, {}, {9, 9, 1}, true);
  // The striker's toast is read from the back because it is added after any queen toasts.
  EXPECT_EQ(striker.toasts.back().type, TOAST_TYPE::FOUL);
  EXPECT_EQ(HappyWords().size(), 6u);
}

// Player 1 starts with 3 blacks and 4 whites and pots one black and two whites, giving 4 and 6.
// The queen won earlier stays credited, and the numbers of player 2 are left alone.
TEST(ShotRules, TheCreditsAddToTheTalliesBeforeTheShot) {
  const Tallies before{3, 4, true, 2, 1, false};
  const ShotScore score = ScoreShot(kFree, P1, {}, before, {B, W, W}, {5, 5, 1}, false);
  EXPECT_EQ(score.tallies.p1_blacks, 4);
  EXPECT_EQ(score.tallies.p1_white, 6);
  EXPECT_TRUE(score.tallies.p1_hasQueen);
  EXPECT_EQ(score.tallies.p2_blacks, 2);
}

// Free style runs until nothing is left, so a lone queen keeps it going. Black and white stops as
// soon as either colour reaches zero, whatever the queen does: {0, 3, 1} and {2, 0, 1} are over,
// {1, 1, 0} is not.
TEST(GameEnd, TheGameGoesOnWhileItsCoinsAreLeft) {
  EXPECT_TRUE(GameGoesOn(true, {0, 0, 1})) << "the queen counts in free style";
  EXPECT_FALSE(GameGoesOn(true, {0, 0, 0}));
  EXPECT_FALSE(GameGoesOn(false, {0, 3, 1})) << "black and white ends at the last black";
  EXPECT_FALSE(GameGoesOn(false, {2, 0, 1}));
  EXPECT_TRUE(GameGoesOn(false, {1, 1, 0}));
}

// Free style adds both colours: 5 + 5 = 10 beats 4 + 5 = 9. At 9 each the queen held by player 1
// does not break the tie, and player 2 wins.
TEST(GameEnd, MoreCoinsWinTiesGoToPlayerTwoAndTheQueenCountsForNothing) {
  EXPECT_EQ(DecideWinner(kFree, {5, 5, false, 4, 5, true}), P1);
  EXPECT_EQ(DecideWinner(kFree, {4, 5, true, 5, 4, false}), P2) << "9 each: player 2";
  // Black and white: one's own colour only (player 1 white, player 2 black).
  EXPECT_EQ(DecideWinner(kBlackWhite, {9, 3, false, 0, 2, false}), P1);
  // Player 1 has 3 whites and player 2 has 3 blacks, a tie that goes to player 2. The 9 whites in
  // player 2's tally are not of their colour and do not enter the comparison.
  EXPECT_EQ(DecideWinner(kBlackWhite, {0, 3, false, 3, 9, false}), P2);
  // Here the colours are swapped, so 4 blacks of player 1 meet 3 whites of player 2. The winner
  // must come from the colours in the rules, not from a fixed column.
  EXPECT_EQ(DecideWinner({false, B, W}, {4, 0, false, 0, 3, false}), P1);
}

// Challenge mode is decided first and overrides free style. Otherwise free style follows the
// player on turn, while black and white follows the owner of the colour: a white potted by player
// 2 still flies to player 1's tray. The queen has no tray in either.
TEST(Trays, ACoinFliesToTheTrayItsRulesName) {
  struct Case {
    bool challenge, freeStyle;
    TURN onTurn;
    int coin;
    TrayTarget tray;
  };
  const Case cases[] = {
      {false, true, P2, W, TrayTarget::P2White},  {false, false, P2, W, TrayTarget::P1White},
      {false, true, P1, B, TrayTarget::P1Black},  {false, false, P1, B, TrayTarget::P2Black},
      {false, true, P1, Q, TrayTarget::None},     {false, false, P2, Q, TrayTarget::None},
      {true, true, P1, B, TrayTarget::Challenge}, {true, false, P1, W, TrayTarget::Challenge},
  };
  for (const Case& c : cases) {
    // A fresh object per case keeps one row's settings from leaking into the next.
    TrayRules rules;
    rules.challenge = c.challenge;
    rules.freeStyle = c.freeStyle;
    rules.onTurn = c.onTurn;
    EXPECT_EQ(ChooseTray(rules, c.coin), c.tray);
  }
}

// The vector works as a stack with one snapshot per turn, the newest for the turn now being
// played. With snapshots 0, 1 and 2, taking back drops 2, removes and returns 1, and leaves 0.
// Fewer than two snapshots mean there is no earlier turn to return to.
TEST(Undo, TakingBackAShotDropsThisTurnsSnapshotAndHandsOutTheOneBefore) {
  std::vector<MovesOutput> snapshots;
  EXPECT_FALSE(TakeBackLastShot(snapshots).has_value());
  snapshots.push_back({0, P1, {}, {}, {}, {}});
  EXPECT_FALSE(TakeBackLastShot(snapshots).has_value()) << "no shot to take back yet";
  // A refused take-back must leave the stack as it was, or the opening snapshot would be lost
  // before the first shot.
  EXPECT_EQ(snapshots.size(), 1u);
  snapshots.push_back({1, P2, {}, {}, {1, 0, false, 0, 0, false}, {}});
  snapshots.push_back({2, P1, {}, {}, {1, 0, false, 2, 0, false}, {true, false}});
  const std::optional<MovesOutput> before = TakeBackLastShot(snapshots);
  // An ASSERT, since the lines below dereference the optional.
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(before->moveIndex, 1);
  EXPECT_EQ(before->playerTurn, P2);
  EXPECT_EQ(snapshots.size(), 1u) << "the next turn takes the restored board again";
}

}  // namespace
}  // namespace carrom
