#pragma once

#include <optional>

#include "carrom/common/carrom_enums.h"

namespace platform {
class Random;
}

namespace carrom::challenge {

// The strikes a level starts with: half its coins (rounded down), and in the basic campaign a
// bonus for its first levels: 3 below level 3, else 2 below level 7, else 1 up to level 13.
int StrikesForLevel(int coins, int level, LEVEL_FROM campaign);

// The stars of a cleared level: 3 with more than half the starting strikes left (rounded
// down), else 2 with any left, else 1.
int StarsForClear(int strikesLeft, int strikesAtStart);

// The coins of a first clear: stars x level x 10 (basic) or x 100 (skill shot).
int FirstClearReward(int stars, int level, LEVEL_FROM campaign);
// The largest reward a level offers (three stars), as the info panel shows it.
int LargestReward(int level, LEVEL_FROM campaign);

// The strikes left after a shot: two fewer (never below 0) when the striker fell in, the same
// when a coin was pocketed, else one fewer (never below 0).
int StrikesAfterShot(int strikes, bool strikerPotted, int coinsPotted);

// The star bar's target fill after a shot, or none while no target is cleared: 0.4, 0.66 or
// 1.0 for 1, 2 or 3 stars, and while the stars are not decided (-1) cleared / total x 0.4.
std::optional<float> StarBarTarget(int targetsLeft, int totalTargets, int starsEarned);

// The extra-strike marker after a shot that does not end the level. The countdown drops by one;
// while it stays above 0 nothing shows. Then, with chance 4 in 10, the marker shows at pocket
// 1-4 (drawn evenly) and the countdown restarts at a draw from 1 to the strikes left;
// otherwise the next shot draws again.
struct MarkerStep {
  int turnsAfter = 0;
  int pocket = 0;  // 1-4, or 0: no marker
};
MarkerStep NextMarker(int turnsAfter, int strikesLeft, platform::Random& random);

}  // namespace carrom::challenge
