/*
 * Plain arithmetic for a challenge level, from the strikes it starts with to the stars and coins
 * it pays. Nothing is kept between calls: the caller passes in the current numbers and stores what
 * comes back.
 */
#include "carrom/levels/challenge_rules.h"

#include <algorithm>

#include "platform/core/random.h"

namespace carrom::challenge {

int StrikesForLevel(int coins, int level, LEVEL_FROM campaign) {
  int strikes = coins / 2;
  if (campaign != LEVEL_FROM::ORIGINAL) return strikes;
  if (level < 3) {
    strikes += 3;
  } else if (level < 7) {
    strikes += 2;
  } else if (level <= 13) {
    strikes += 1;
  }
  return strikes;
}

int StarsForClear(int strikesLeft, int strikesAtStart) {
  // The cast drops the fraction: 9 starting strikes give a mark of 4, so 5 left earn three stars
  // and 4 left earn two.
  if (strikesLeft > static_cast<int>(static_cast<float>(strikesAtStart) * 0.5f)) return 3;
  return strikesLeft > 0 ? 2 : 1;
}

int FirstClearReward(int stars, int level, LEVEL_FROM campaign) {
  return stars * level * (campaign == LEVEL_FROM::SKILL_SHOT ? 100 : 10);
}

int LargestReward(int level, LEVEL_FROM campaign) {
  return level * (campaign == LEVEL_FROM::SKILL_SHOT ? 300 : 30);
}

int StrikesAfterShot(int strikes, bool strikerPotted, int coinsPotted) {
  if (strikerPotted) return std::max(0, strikes - 2);
  if (coinsPotted > 0) return strikes;
  return std::max(0, strikes - 1);
}

std::optional<float> StarBarTarget(int targetsLeft, int totalTargets, int starsEarned) {
  const int cleared = totalTargets - targetsLeft;
  // Returns before the division below could meet a total of 0.
  if (cleared <= 0 || totalTargets <= 0) return std::nullopt;
  switch (starsEarned) {
    case 1:
      return 0.4f;
    case 2:
      return 0.66f;
    case 3:
      return 1.0f;
    default:
      return static_cast<float>(cleared) / static_cast<float>(totalTargets) * 0.4f;
  }
}

MarkerStep NextMarker(int turnsAfter, int strikesLeft, platform::Random& random) {
  MarkerStep step{turnsAfter - 1, 0};
  if (step.turnsAfter > 0) return step;
  // The upper bound is exclusive: of the draws 0 to 9, the four from 6 up show the marker.
  if (random.Range(0, 10) >= 6) {
    step.pocket = random.Range(1, 5);
    // The max keeps the range from being empty: with 0 strikes left it draws 1.
    step.turnsAfter = random.Range(1, std::max(1, strikesLeft) + 1);
  }
  return step;
}

}  // namespace carrom::challenge
