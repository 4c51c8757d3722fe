/*
 * Picks a pocketed coin's tray by returning at the first rule that settles it: challenge mode,
 * then the coin's kind, then its owner.
 */
#include "carrom/coins/tray_choice.h"

#include "carrom/coins/coin_kinds.h"

namespace carrom {

TrayTarget ChooseTray(const TrayRules& rules, int coinType) {
  if (rules.challenge) return TrayTarget::Challenge;
  if (coinType != CoinKind::COIN_BLACK && coinType != CoinKind::COIN_WHITE) {
    return TrayTarget::None;
  }
  TURN owner = rules.onTurn;
  // Outside free style the colour overrides the turn: with p2Color 0, a black coin shot by
  // PLAYER_1 makes PLAYER_2 the owner and lands in P2Black.
  if (!rules.freeStyle) {
    if (rules.p1Color == coinType) {
      owner = TURN::PLAYER_1;
    } else if (rules.p2Color == coinType) {
      owner = TURN::PLAYER_2;
    } else {
      return TrayTarget::None;
    }
  }
  const bool black = coinType == CoinKind::COIN_BLACK;
  if (owner == TURN::PLAYER_2) return black ? TrayTarget::P2Black : TrayTarget::P2White;
  if (owner == TURN::PLAYER_1) return black ? TrayTarget::P1Black : TrayTarget::P1White;
  return TrayTarget::None;
}

}  // namespace carrom
