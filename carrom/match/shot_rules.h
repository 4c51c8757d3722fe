#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrom/common/carrom_enums.h"

namespace carrom {

// The plain rules of a carrom match: how one shot's pockets are scored, when the game is over
// and who won. The referee (GameManager) feeds them the board as it stands and carries out the
// answer on the scene; tests drive them directly.

struct MatchRules {
  bool freeStyle = true;  // any coin scores; else black and white
  int p1Color = 1;        // CoinKind::COIN_WHITE
  int p2Color = 0;        // CoinKind::COIN_BLACK
};

// Active coins on the board after the shot.
struct BoardCount {
  int black = 0;
  int white = 0;
  int queen = 0;
  int total() const { return black + white + queen; }
};

// Both players' pocketed coins and queens.
struct Tallies {
  int p1_blacks = 0;
  int p1_white = 0;
  bool p1_hasQueen = false;
  int p2_blacks = 0;
  int p2_white = 0;
  bool p2_hasQueen = false;
};

// The queen between shots: pocketed and waiting for its cover, and whether the cover was made.
struct QueenState {
  bool isQueenHolding = false;
  bool isCoverPotted = false;
};

// What becomes of one pocketed piece.
enum class PotFate {
  GlideHome,       // back to the board
  ShooterTray,     // credited to the shooter
  OpponentTray,    // credited to the shooter's opponent (a foul in black and white)
  QueenHeld,       // the queen, pocketed and waiting for its cover
  QueenToShooter,  // the queen covered at once: the shooter owns it
};

struct ToastLine {
  std::string text;
  TOAST_TYPE type = TOAST_TYPE::AWESOME;
};

struct ShotScore {
  bool isSameTurn = false;
  bool isInFoul = false;
  bool claimFoul = false;
  std::vector<PotFate> fates;     // one per pot, in pocketing order
  std::vector<ToastLine> toasts;  // in the order they are shown
  std::optional<std::string> foulBanner;
  bool foulCheer = false;
  bool happyWordCheer = false;  // two or more pieces pocketed and the turn kept
  // The held queen returns to the board (a foul, a pocketed striker, a failed cover).
  bool queenGoesHome = false;
  bool queenCovered = false;  // the shooter owns the queen from this shot on
  bool comboReset = false;    // the turn passes
  QueenState queen;           // after the shot
  Tallies tallies;            // after the shot
};

// Scores the pieces pocketed since the last hand-over (kinds in pocketing order) for the
// shooter. `left` counts the active coins on the board after the shot.
ShotScore ScoreShot(const MatchRules& rules, TURN shooter, QueenState queen, Tallies tallies,
                    const std::vector<int>& pots, BoardCount left, bool strikerPotted);

// The game goes on while a coin is left (the queen counts) in free style and challenge play,
// and while both a black and a white coin are left in black and white.
bool GameGoesOn(bool freeStyleOrChallenge, BoardCount left);

// Free style: more coins pocketed wins; black and white: more of one's own colour. Ties go to
// player 2; the queen counts for nothing.
TURN DecideWinner(const MatchRules& rules, const Tallies& tallies);

// The happy words of a shot that pockets two or more pieces, each equally likely.
const std::vector<std::string>& HappyWords();

}  // namespace carrom
