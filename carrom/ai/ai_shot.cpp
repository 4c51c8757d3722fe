/*
 * Picks one shot from the candidate lists and turns its distance into a force and a ring size. The
 * functions keep no state; the bot's choice only advances the generator passed in. The controller
 * clamps the distance first, then feeds the result to both the force and the ring.
 */
#include "carrom/ai/ai_shot.h"

#include "platform/core/random.h"

namespace carrom {
namespace {

// The room bot's largest ring.
constexpr float kBotRingLargest = 2.0f;

// The index of the largest (or smallest) distance, the first of equals.
std::size_t Extreme(const std::vector<AI_Shot>& shots, bool largest) {
  // An empty list would also give 0, so callers check for emptiness before indexing.
  std::size_t best = 0;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const bool better = largest ? shots[i].distance > shots[best].distance
                                : shots[i].distance < shots[best].distance;
    if (better) best = i;
  }
  return best;
}

}  // namespace

namespace ai_rules {

float ClampedDistance(const DragTuning& tuning, float aiDist) {
  // Distances between the longest pull and 1.5 times it pass unchanged: 2.0 stays 2.0, while 2.3
  // drops to 1.5.
  if (aiDist > tuning.maxDist * 1.5f) return tuning.maxDist;
  if (aiDist == 0) return tuning.maxDist / 2;
  return aiDist;
}

float ThrustFor(const DragTuning& tuning, float aiDist) {
  return aiDist * static_cast<float>(tuning.scaleMultiplyer) *
         static_cast<float>(tuning.thrustMultiplyer);
}

std::optional<AI_Shot> ChooseCpuShot(const std::vector<AI_Shot>& pocketList,
                                     const std::vector<AI_Shot>& nonPocketList) {
  if (!pocketList.empty()) return pocketList[Extreme(pocketList, true)];
  if (!nonPocketList.empty()) return nonPocketList[Extreme(nonPocketList, true)];
  return std::nullopt;
}

std::optional<AI_Shot> ChooseBotShot(const std::vector<AI_Shot>& pocketList,
                                     const std::vector<AI_Shot>& nonPocketList,
                                     const std::vector<AI_Shot>& boundaryList,
                                     platform::Random& random) {
  if (!pocketList.empty()) {
    const bool nearest = random.Range(0, 2) == 0;
    return pocketList[Extreme(pocketList, !nearest)];
  }
  for (const std::vector<AI_Shot>* shots : {&nonPocketList, &boundaryList}) {
    if (shots->empty()) continue;
    // The upper bound is exclusive, so the pick is a valid index.
    const int pick = random.Range(0, static_cast<int>(shots->size()));
    return (*shots)[static_cast<std::size_t>(pick)];
  }
  return std::nullopt;
}

std::optional<float> CpuRingScale(const DragTuning& tuning, float aiDist) {
  // With 0.9, 4 and 2.5 as the tuning, a distance of 0.3 gives 2.1, while 0.5 gives 2.9 and so no
  // scale.
  const float scale = tuning.minScale + aiDist * static_cast<float>(tuning.scaleMultiplyer);
  if (scale < tuning.maxScaleFactor) return scale;
  return std::nullopt;
}

float BotRingScale(const DragTuning& tuning, float aiDist) {
  if (aiDist < tuning.minScale) return tuning.minScale;
  if (aiDist >= tuning.maxScaleFactor) return kBotRingLargest;
  return aiDist;
}

}  // namespace ai_rules
}  // namespace carrom
