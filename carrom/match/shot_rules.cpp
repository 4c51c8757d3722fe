/*
 * Turns one shot's pockets into a complete verdict without touching the scene, and decides when a
 * match ends and who wins. ScoreShot works in two passes: the first reads the pots and sets the
 * same-turn, foul and cover flags, the second picks one outcome from them and fills in fates and
 * tallies. The queen state and tallies come in by value and go back in the result, so the caller
 * must carry them into the next shot.
 */
#include "carrom/match/shot_rules.h"

#include <algorithm>

#include "carrom/coins/coin_kinds.h"

namespace carrom {
namespace {

void Credit(Tallies& tallies, TURN player, int kind) {
  const bool black = kind == CoinKind::COIN_BLACK;
  if (player == TURN::PLAYER_1) {
    (black ? tallies.p1_blacks : tallies.p1_white) += 1;
  } else {
    (black ? tallies.p2_blacks : tallies.p2_white) += 1;
  }
}

TURN Opponent(TURN player) {
  return player == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1;
}

}  // namespace

ShotScore ScoreShot(const MatchRules& rules, TURN shooter, QueenState queen, Tallies tallies,
                    const std::vector<int>& pots, BoardCount left, bool strikerPotted) {
  ShotScore out;
  out.queen = queen;
  out.tallies = tallies;
  // Every piece starts as going back to the board; the outcomes below overwrite just the pieces
  // that stay off it.
  out.fates.assign(pots.size(), PotFate::GlideHome);
  const int shooterColor = shooter == TURN::PLAYER_2 ? rules.p2Color : rules.p1Color;

  // A pocketed queen keeps the turn and waits for its cover.
  int coins = static_cast<int>(pots.size());
  if (std::find(pots.begin(), pots.end(), CoinKind::COIN_QUEEN) != pots.end()) {
    out.queen.isQueenHolding = true;
    out.isSameTurn = true;
    out.toasts.push_back({"Queen Potted, Needs Cover", TOAST_TYPE::QUEEN_POTTED});
    // The queen does not count as a coin, so potting her alone skips the cover and colour checks
    // below.
    coins -= 1;
  }
  const auto cover = [&out] {
    out.queen.isCoverPotted = true;
    out.toasts.push_back({"Queen Covered", TOAST_TYPE::QUEEN_COVERED});
  };
  const auto claimFoul = [&out] {
    out.isSameTurn = false;
    out.isInFoul = true;
    out.claimFoul = true;
  };
  if (coins > 0) {
    if (rules.freeStyle) {
      out.isSameTurn = true;
      // Holding may date from an earlier shot or from this one, so pots of {queen, white} cover
      // her at once, whichever was pocketed first.
      if (out.queen.isQueenHolding) {
        // No coin is left to cover the queen with, so clearing the board before claiming her is a
        // foul.
        cover();
      } else if (left.black == 0 && left.white == 0 && left.queen > 0) {
        claimFoul();
      }
    } else {
      for (int kind : pots) {
        // Both flags can end up set when a shot pockets both colours; the foul then wins, as it is
        // tested before the kept turn.
        if (kind == CoinKind::COIN_QUEEN) continue;
        (kind == shooterColor ? out.isSameTurn : out.isInFoul) = true;
      }
      if (out.isSameTurn) {
        if (out.queen.isQueenHolding) {
          cover();
        } else if (left.black == 1 && left.white == 1 && left.queen > 0) {
          claimFoul();
        }
      }
    }
  }

  // The first outcome that applies.
  bool queenDropped = false;
  const auto dropQueen = [&out, &queenDropped] {
    // Must be read before the state is reset on the next line, or the held queen would never be
    // sent home.
    if (out.queen.isQueenHolding) out.queenGoesHome = true;
    out.queen = QueenState{};
    queenDropped = true;
  };
  // A potted striker outranks everything else: fates stay GlideHome and no tally changes, even for
  // the shooter's own coins.
  if (strikerPotted) {
    dropQueen();
    out.isSameTurn = false;
    out.toasts.push_back({"Striker Potted", TOAST_TYPE::FOUL});
    out.foulCheer = true;
  } else if (out.isInFoul) {
    dropQueen();
    for (std::size_t i = 0; i < pots.size(); ++i) {
      const int kind = pots[i];
      // Skipped pieces keep GlideHome. If white's shooter pockets {white, black}, the white coin
      // returns to the board and the black one is credited to the opponent.
      if (rules.freeStyle || kind == CoinKind::COIN_QUEEN || kind == shooterColor) continue;
      out.fates[i] = PotFate::OpponentTray;
      Credit(out.tallies, Opponent(shooter), kind);
    }
    out.isSameTurn = false;
    out.foulBanner = out.claimFoul ? "Queen Must Be Claimed First" : "Wrong Color Potted";
    out.foulCheer = true;
  } else if (out.isSameTurn) {
    // True also when the queen was pocketed on an earlier shot; she is then absent from pots, and
    // queenCovered alone reports the change of owner.
    const bool covered = out.queen.isQueenHolding && out.queen.isCoverPotted;
    for (std::size_t i = 0; i < pots.size(); ++i) {
      if (pots[i] == CoinKind::COIN_QUEEN) {
        out.fates[i] = covered ? PotFate::QueenToShooter : PotFate::QueenHeld;
        continue;
      }
      out.fates[i] = PotFate::ShooterTray;
      Credit(out.tallies, shooter, pots[i]);
    }
    out.happyWordCheer = pots.size() >= 2;
    if (covered) {
      out.queenCovered = true;
      const bool p1 = shooter != TURN::PLAYER_2;
      out.tallies.p1_hasQueen = p1;
      out.tallies.p2_hasQueen = !p1;
      out.queen = QueenState{};
    }
  }

  if (!out.isSameTurn) {
    // Reached with a queen held from an earlier shot when this one pocketed nothing, so the turn
    // is lost without a foul.
    if (!queenDropped && out.queen.isQueenHolding) {
      out.toasts.push_back({"Failed to Cover Queen", TOAST_TYPE::FOUL});
      out.queenGoesHome = true;
    }
    out.queen = QueenState{};
    out.comboReset = true;
  }
  return out;
}

bool GameGoesOn(bool freeStyleOrChallenge, BoardCount left) {
  if (freeStyleOrChallenge) return left.total() > 0;
  return left.black > 0 && left.white > 0;
}

TURN DecideWinner(const MatchRules& rules, const Tallies& tallies) {
  if (rules.freeStyle) {
    // Totals ignore colour here, so 5 black and 3 white beat 7 of one colour.
    return tallies.p1_blacks + tallies.p1_white > tallies.p2_blacks + tallies.p2_white
               ? TURN::PLAYER_1
               : TURN::PLAYER_2;
  }
  const int p1Own = rules.p1Color == CoinKind::COIN_WHITE ? tallies.p1_white : tallies.p1_blacks;
  const int p2Own = rules.p2Color == CoinKind::COIN_BLACK ? tallies.p2_blacks : tallies.p2_white;
  return p1Own > p2Own ? TURN::PLAYER_1 : TURN::PLAYER_2;
}

const std::vector<std::string>& HappyWords() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<std::string> words = {"GREAT",     "AWESOME",  "AMAZING",
                                                 "WELL DONE", "SPLENDID", "LUCKY SHOT!!"};
  return words;
}

}  // namespace carrom
