#pragma once

#include <span>
#include <string>
#include <string_view>

#include "carrom/common/carrom_enums.h"
#include "platform/core/random.h"

namespace carrom::rooms {

// One room of a room list: its name, entry fee and prize in coins.
struct RoomRow {
  std::string_view name;
  int entryFee = 0;
  int prize = 0;
};

// The rooms of a list in card order: 4 regular (ORIGINAL), 6 elite (ELITE_CLUB); none for any
// other list.
std::span<const RoomRow> RoomTable(ONLINE_MODE mode);

// The card's "players online": lo in [1, 10000), hi in [lo, 50000), then a count in [lo, hi)
// (lo when hi is lo), so 1 to 49998.
int DrawPlayersActive(platform::Random& random);

enum class RoomTap { Locked, TooFewCoins, Search };
// A locked card only tells; too few coins for the fee opens the message popup; coins equal to
// the fee are enough.
RoomTap DecideRoomTap(bool isLocked, int coins, int entryFee);

// Search steps of 0.2 s: [min, max), both lowered by the reduction for a quick find.
int DrawSearchSteps(platform::Random& random, int minRange, int maxRange, bool isQuickFind,
                    int quickFindReduction);

// The searching name's dots: "." → ".." → "..." → "...." → "."; any other text becomes ".".
std::string NextDots(std::string_view text);

// A picture whose name holds a "1" gives a generated name; any other gives its own name.
bool PictureNameIsGenerated(std::string_view pictureName);

// The simulated opponent's answer to a rematch: a in [0, 100), b in [20, 100), accepted when
// a < b (0.595).
bool DrawRematchAccepted(platform::Random& random);

}  // namespace carrom::rooms
