/*
 * Gathers a group's statistics rows afresh and has each redraw itself; clearing the old list first
 * keeps repeated calls from listing a row twice.
 */
#include "sudoku/screens/yv_stats_group.h"

#include "platform/core/game_object.h"
#include "sudoku/screens/yv_stats_row.h"

namespace hub {

void YV_StatsGroup::SetRows() {
  _rows.clear();
  for (YV_StatsRow* row : gameObject().GetComponentsInChildren<YV_StatsRow>())
    _rows.emplace_back(row);
  for (const platform::Handle<YV_StatsRow>& row : _rows) {
    if (YV_StatsRow* found = row.Get()) found->Refresh();
  }
}

}  // namespace hub
