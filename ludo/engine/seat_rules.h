#pragma once

#include <array>
#include <vector>

#include "ludo/engine/ludo_enums.h"

// Who plays and who is next, over plain seat flags.
namespace ludo {

inline constexpr std::array<Ludo_TURN, 4> kSeats{Ludo_TURN::PLAYER_1, Ludo_TURN::PLAYER_2,
                                                 Ludo_TURN::PLAYER_3, Ludo_TURN::PLAYER_4};

// The seats a game starts with, in the order they are added: four players 1, 2, 3, 4; three
// 4, 1, 2; two 4, 2 (the bottom seat and the one across from it); one player none.
std::vector<Ludo_TURN> StartingSeats(Ludo_NUMBER_OF_PLAYERS players);
// 1 to 4 active seats as a player count; none or one is ONE_PLAYER.
Ludo_NUMBER_OF_PLAYERS PlayersForCount(int activeSeats);
// The next active seat after `current` in the cyclic order 1, 2, 3, 4; `current` itself when no
// other seat is active (and NONE when no seat is).
Ludo_TURN NextActiveSeat(Ludo_TURN current, const std::array<bool, 4>& active);
// 0 to 3 for PLAYER_1 .. PLAYER_4; -1 for NONE.
int SeatIndex(Ludo_TURN seat);

}  // namespace ludo
