/*
 * Picks the pieces of one level out of the parsed lists by running every kind through the same
 * filter. Pieces left out are added up over all kinds, so a damaged level logs one warning and not
 * one per piece.
 */
#include "carrom/levels/level_layout.h"

#include <cmath>

#include "carrom/common/board_geometry.h"
#include "carrom/levels/level_geometry.h"
#include "platform/core/log.h"

namespace carrom {
namespace {

// The limit applies to the piece's middle and shrinks with its reach, so the whole piece has to
// fit; touching the edge still counts as inside.
bool OnField(LevelPlace place, float reach) {
  const float limit = board::kField - reach;
  return std::fabs(place.x) <= limit && std::fabs(place.z) <= limit;
}

// Appends the places of one list that lie on the field, up to `supply` of them.
void Take(const LevelLayouts::Places& from, float reach, std::size_t supply,
          LevelLayouts::Places& into, int& leftOut) {
  for (const LevelPlace& place : from) {
    // Accepted places alone use up the supply, so a piece left out makes room for the next one.
    // Places after a full supply are neither tested nor counted.
    if (into.size() >= supply) return;
    if (!OnField(place, reach)) {
      ++leftOut;
      continue;
    }
    into.push_back(place);
  }
}

}  // namespace

LevelPlan PlanLevel(const LevelLayouts& lists, int level, int blackSupply, int whiteSupply) {
  LevelPlan plan;
  if (level < 0 || level >= lists.Count()) return plan;
  const auto index = static_cast<std::size_t>(level);
  Take(lists.blackCoins[index], board::kCoinRadius, static_cast<std::size_t>(blackSupply),
       plan.black, plan.leftOut);
  Take(lists.whiteCoins[index], board::kCoinRadius, static_cast<std::size_t>(whiteSupply),
       plan.white, plan.leftOut);
  const std::vector<const LevelLayouts::PerLevel*> obstacles = lists.Obstacles();
  for (std::size_t kind = 0; kind < obstacles.size(); ++kind) {
    // One index picks the list, the shape and the target, so Obstacles(), kObstacles and
    // plan.obstacles must keep the same order.
    const LevelLayouts::Places& places = (*obstacles[kind])[index];
    Take(places, level_geometry::kObstacles[kind].reach(), places.size(), plan.obstacles[kind],
         plan.leftOut);
  }
  if (plan.leftOut > 0) {
    platform::Log::Warningf("Level {}: {} pieces lie outside the field and are left out", level,
                            plan.leftOut);
  }
  return plan;
}

}  // namespace carrom
