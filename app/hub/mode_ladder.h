#pragma once

#include <vector>

#include "app/hub/yv_mode_button.h"

namespace hub {

// One button of the mode chooser as the designer set it.
struct ModeLadderEntry {
  ModeButtonTask task;
  bool hasLine = false;
  KV_FIELDS(task, hasLine)
};

struct ModeLadder {
  std::vector<ModeLadderEntry> modes;
  KV_FIELDS(modes)

  static constexpr const char* kAssetPath = "hub/mode_ladder.json";
  // The ladder of the asset; an empty ladder, with a logged error, when it cannot be read.
  static ModeLadder Load();
};

}  // namespace hub
