#pragma once

#include <optional>

#include "platform/core/game_object.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/stats_ids.h"

namespace hub {

class CL_Calender;
class YV_Achievements;
class YV_StatsRow;
class YV_StatsUI;

// Registers the builders of the statistics and calendar tab scenes under their scene-table
// names ("Stats", "Calendar"), in place of any builder registered before.
void RegisterStatsScenes();
// Build the tab scenes into the scene being loaded.
void BuildStatsTabScene();
void BuildCalendarTabScene();

// The statistics screen over the parent (a 1080 x 1920 frame), with its achievements page
// behind the second tab. In a tab scene its Close closes the tab; elsewhere (the hub's
// me-menu) it hides the panel.
YV_StatsUI* BuildStatsPanel(platform::GameObject* parent, bool inTabScene);
// The achievements page, hidden, over the parent; ViewPage shows it.
YV_Achievements* BuildAchievementsPage(platform::GameObject* parent);
// The daily calendar over the parent (a 1080 x 1920 frame): the month grid with its 42 day
// cells, the month's trophy count and the play button. In a tab scene its Close closes the
// tab; elsewhere it hides the panel.
CL_Calender* BuildCalendarPanel(platform::GameObject* parent, bool inTabScene);

// One statistics row in the screens' look (the win panel's group uses it too): a row of a
// layout group, 124 high. With a difficulty the row shows the statistic for it.
YV_StatsRow* BuildStatsRow(platform::GameObject* parent, StatID id,
                           std::optional<Difficulty> difficulty = std::nullopt);

}  // namespace hub
