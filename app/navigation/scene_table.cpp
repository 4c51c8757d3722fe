/*
 * Reads the scene names from a JSON asset and looks them up by id, or checks whether a name
 * belongs to a core or tab scene. After a failed read the table is empty, so lookups give the
 * caller's fallback and the checks give false.
 */
#include "app/navigation/scene_table.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"

namespace hub {

SceneTable SceneTable::Load() {
  const auto text = platform::Resources::LoadText("scenes/scene_names.json");
  if (!text) {
    platform::Log::Error("Scene table asset scenes/scene_names.json is missing");
    return {};
  }
  auto table = platform::json::FromJson<SceneTable>(*text);
  if (!table) {
    platform::Log::Error("Scene table asset scenes/scene_names.json cannot be read");
    return {};
  }
  return *table;
}

const SceneTable& SceneTable::Shared() {
  // Loaded on the first call and kept, a failed read included: there is no second try.
  static const SceneTable table = Load();
  return table;
}

std::string SceneTable::CoreSceneName(CoreScene scene, const std::string& fallback) const {
  // The first entry with the id wins.
  for (const CoreSceneEntry& entry : coreScenes) {
    if (entry.scene == scene) return entry.sceneName;
  }
  return fallback;
}

std::string SceneTable::TabSceneName(TabScene tab, const std::string& fallback) const {
  for (const TabSceneEntry& entry : tabScenes) {
    if (entry.scene == tab) return entry.sceneName;
  }
  return fallback;
}

bool SceneTable::IsTabScene(const std::string& name) const {
  for (const TabSceneEntry& entry : tabScenes) {
    if (entry.sceneName == name) return true;
  }
  return false;
}

bool SceneTable::IsCoreScene(const std::string& name) const {
  for (const CoreSceneEntry& entry : coreScenes) {
    if (entry.sceneName == name) return true;
  }
  return false;
}

}  // namespace hub
