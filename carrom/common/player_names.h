#pragma once

#include <string>

namespace carrom {

// Player 1 is the device's player, by the SDK's user name; player 2 the guest (the second
// person, the computer, the room opponent) by the profile's GuestName. A name not known yet
// (the SDK offline, nothing chosen) shows as "Player 1" or "Player 2".
std::string PlayerOneName();
std::string PlayerTwoName();

}  // namespace carrom
