#pragma once

#include <string>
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
  // The asset's table, read once for the run: start-up and every scene builder look names up.
  static const SceneTable& Shared();

  // The name of a scene id, or the fallback when the table does not name it.
  std::string CoreSceneName(CoreScene scene, const std::string& fallback) const;
  std::string TabSceneName(TabScene tab, const std::string& fallback) const;
  bool IsTabScene(const std::string& name) const;
  bool IsCoreScene(const std::string& name) const;
};

}  // namespace hub
