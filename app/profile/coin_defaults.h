#pragma once

namespace hub {

// The coin balance a new profile starts with. The carrom constants table names the same value;
// it lives here so the profile, which sits below carrom, can read it.
inline constexpr int DEFAULT_COINS = 2000;

}  // namespace hub
