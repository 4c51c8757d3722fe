// A packaged carrom level list ("carrom/D11AUG2019_CARROM", "carrom/OBS_LIST"), which a damaged
// install can change: read by the campaign as the match reads it, then every level laid out
// for the board's supply of coins.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "carrom/common/board_geometry.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/levels/level_layout.h"
#include "carrom/levels/level_list.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

// The field is a square centred on the origin. Taking the piece's reach off its half side keeps
// the whole piece inside, not just its centre, and a NaN or infinite coordinate fails.
bool OnField(carrom::LevelPlace place, float reach) {
  const float limit = carrom::board::kField - reach;
  return std::isfinite(place.x) && std::isfinite(place.z) && std::fabs(place.x) <= limit &&
         std::fabs(place.z) <= limit;
}

void CheckPlan(const carrom::LevelPlan& plan) {
  kvfuzz::Check(plan.black.size() <= 9 && plan.white.size() <= 9, "more coins than the board has");
  for (const auto* coins : {&plan.black, &plan.white}) {
    for (const carrom::LevelPlace& place : *coins)
      kvfuzz::Check(OnField(place, carrom::board::kCoinRadius), "a coin laid off the field");
  }
  // The index pairs each group of places with the entry of kObstacles at the same position, which
  // supplies the reach, so both must keep the same order.
  for (std::size_t kind = 0; kind < plan.obstacles.size(); ++kind) {
    for (const carrom::LevelPlace& place : plan.obstacles[kind]) {
      kvfuzz::Check(OnField(place, carrom::level_geometry::kObstacles[kind].reach()),
                    "an obstacle laid off the field");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  // Written before the campaign is asked for its lists, so that it finds this input and not an
  // earlier one.
  kvfuzz::WriteFile(kvfuzz::AssetFolder() + "/carrom/D11AUG2019_CARROM.txt", text);
  kvfuzz::FuzzRun run;
  carrom::LevelCampaign& campaign = carrom::LevelCampaign::Of(carrom::LEVEL_FROM::ORIGINAL);
  const carrom::LevelLayouts& lists = campaign.lists();

  const carrom::LevelLayouts direct = carrom::ReadLevelList(text);
  // An empty text must leave the campaign with no levels, whatever the direct reader makes of it.
  kvfuzz::Check(lists.Count() == (text.empty() ? 0 : direct.Count()),
                "the campaign read another list than the reader");
  // A trailing newline counts as one more, empty piece: "a\nb\n" gives 3. Count() may be lower
  // than this, totalLevels may not.
  const int pieces = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  kvfuzz::Check(text.empty() || lists.totalLevels == pieces, "totalLevels is not the pieces");
  kvfuzz::Check(lists.Count() <= pieces, "more levels than lines");
  // One level index serves all seven lists, so each needs an entry for every level.
  for (const auto* kind : {&lists.whiteCoins, &lists.osp1, &lists.osp2, &lists.osp3, &lists.osq1,
                           &lists.osq2, &lists.osq3}) {
    kvfuzz::Check(static_cast<int>(kind->size()) == lists.Count(), "the lists differ in count");
  }
  // A second reading in the run appends nothing.
  kvfuzz::Check(campaign.lists().Count() == lists.Count(), "the list was read twice");

  for (int level = 0; level < lists.Count(); ++level)
    CheckPlan(carrom::PlanLevel(lists, level, 9, 9));
  if (campaign.HasPlayableLevels()) {
    // Requests below, at and beyond both ends: with 10 levels, -5, 0, 10 and 1 << 30 must all land
    // in 1 to 9. Level 0 is laid out above but never played.
    for (int level : {-5, 0, 1, lists.Count() - 1, lists.Count(), 1 << 30}) {
      const int played = campaign.PlayableLevel(level);
      kvfuzz::Check(played >= 1 && played < lists.Count(), "a level played without a layout");
      CheckPlan(carrom::PlanLevel(lists, played, 9, 9));
    }
  }
  return 0;
}
