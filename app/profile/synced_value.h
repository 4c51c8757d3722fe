#pragma once

#include <string>
#include <variant>

namespace hub {

// A profile value handed to the SDK's player data: ints as ints, the music flag as a bool and the
// player name as a text.
using SyncedValue = std::variant<int, bool, std::string>;

}  // namespace hub
