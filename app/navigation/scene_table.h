#pragma once

#include <vector>

#include "app/navigation/scene_ids.h"

namespace hub {

// The scene name of every core and tab scene id: data, read from the asset
// "scenes/scene_names.json".
struct SceneTable {
  std::vector<CoreSceneEntry> coreScenes;
  std::vector<TabSceneEntry> tabScenes;
  KV_FIELDS(coreScenes, tabScenes)

  // The table of the asset; an empty table, with a logged error, when it cannot be read.
  static SceneTable Load();
};

}  // namespace hub
