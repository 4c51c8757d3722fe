/*
 * Maps player counts to starting seats and back, and finds whose turn follows by walking the
 * active flags in a circle. Seats are numbered from 1 and flags from 0, with SeatIndex as the
 * bridge.
 */
#include "ludo/engine/seat_rules.h"

namespace ludo {

std::vector<Ludo_TURN> StartingSeats(Ludo_NUMBER_OF_PLAYERS players) {
  using enum Ludo_TURN;
  switch (players) {
    case Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER:
      return {PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4};
    case Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER:
      return {PLAYER_4, PLAYER_1, PLAYER_2};
    case Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER:
      return {PLAYER_4, PLAYER_2};
    case Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER:
      break;
  }
  return {};
}

Ludo_NUMBER_OF_PLAYERS PlayersForCount(int activeSeats) {
  switch (activeSeats) {
    case 2:
      return Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER;
    case 3:
      return Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER;
    case 4:
      return Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER;
    default:
      return Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER;
  }
}

int SeatIndex(Ludo_TURN seat) {
  return static_cast<int>(seat) - 1;
}

Ludo_TURN NextActiveSeat(Ludo_TURN current, const std::array<bool, 4>& active) {
  // With PLAYER_3 in turn and only seats 1 and 3 active, from is 2: index 3 is skipped, then (2 +
  // 2) % 4 = 0 gives PLAYER_1.
  const int from = current == Ludo_TURN::NONE ? 3 : SeatIndex(current);
  // The fourth step lands on the starting index again, which is how a lone active seat follows
  // itself.
  for (int k = 1; k <= 4; ++k) {
    const int index = (from + k) % 4;
    if (active[static_cast<std::size_t>(index)]) return kSeats[static_cast<std::size_t>(index)];
  }
  return Ludo_TURN::NONE;
}

}  // namespace ludo
