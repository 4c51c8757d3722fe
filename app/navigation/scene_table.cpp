/*
 * Loads and parses the scene name asset; a missing file and an unreadable one log different
 * errors, and both give an empty table instead of stopping the program.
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

}  // namespace hub
