#pragma once

#include <optional>
#include <vector>

#include "carrom/striker/thrust_rules.h"
#include "platform/core/math.h"

namespace platform {
class Random;
}

namespace carrom {

// One shot the computer may take: where the striker is to face, from which baseline stop (or,
// for a hard shot, from which spot) and how far its target lies, which sets the power.
struct AI_Shot {
  platform::Vector3 direction;
  float sliderPos = 0;
  float distance = 0;
  // Taken from one of the room bot's spots: the striker moves onto strikerPos to shoot.
  bool isHardShot = false;
  platform::Vector3 strikerPos;
  // Nothing marks a shot so; a rebound shot would earn its happy message.
  bool isReboundShot = false;
};

namespace ai_rules {

// The power's distance as a shot takes it: a distance above 1.5 x the drag's longest pull
// (2.25) counts as that pull (1.5), none at all (0) as half of it (0.75); others stand.
float ClampedDistance(const DragTuning& tuning, float aiDist);
// The force of a computer shot: distance x 4 x 3000, so at most 27000.
float ThrustFor(const DragTuning& tuning, float aiDist);

// The offline computer's choice: the farthest pocket shot, else the farthest non-pocket shot
// (the first of equals); none when both lists are empty.
std::optional<AI_Shot> ChooseCpuShot(const std::vector<AI_Shot>& pocketList,
                                     const std::vector<AI_Shot>& nonPocketList);
// The room bot's choice: among pocket shots the nearest or the farthest with even chance (the
// first of equals), else any non-pocket shot, else any boundary shot; none when all are empty.
std::optional<AI_Shot> ChooseBotShot(const std::vector<AI_Shot>& pocketList,
                                     const std::vector<AI_Shot>& nonPocketList,
                                     const std::vector<AI_Shot>& boundaryList,
                                     platform::Random& random);

// The scale the offline computer's ring grows to, or none when it would reach 2.5 or more.
std::optional<float> CpuRingScale(const DragTuning& tuning, float aiDist);
// The room bot's ring: 0.9 below 0.9, 2.0 from 2.5 up, else the distance itself.
float BotRingScale(const DragTuning& tuning, float aiDist);

}  // namespace ai_rules
}  // namespace carrom
