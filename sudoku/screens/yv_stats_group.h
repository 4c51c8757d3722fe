#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hub {

class YV_StatsRow;

// A page of statistics rows (the statistics screen's groups, the win panel's group).
class YV_StatsGroup : public platform::Component {
 public:
  std::vector<platform::Handle<YV_StatsRow>> _rows;
  std::string _groupName;

  // Collects every row among the group's active descendants, in hierarchy order, and refreshes
  // each.
  void SetRows();
};

}  // namespace hub
