/*
 * Keeps a table of scene builders by name and passes scene requests and queries on to the current
 * engine. The table is separate from the engine, so registering a scene needs no running engine,
 * while loading, unloading and lookups do.
 */
#include "platform/core/scene.h"

#include "platform/core/engine.h"

namespace platform {

std::map<std::string, SceneManager::Builder>& SceneBuilders() {
  // Created on first use, so static initializers in other source files can register scenes
  // whatever order they run in.
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}

void SceneManager::Register(const std::string& name, Builder builder) {
  // Registering a name again replaces its earlier builder.
  SceneBuilders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
  return SceneBuilders().contains(name);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Engine::Current().RequestLoad(name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  return Engine::Current().RequestUnload(name);
}

Scene* SceneManager::GetActiveScene() {
  return Engine::Current().ActiveScene();
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  return Engine::Current().SceneByName(name);
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  return Engine::Current().LoadedScenes();
}

int SceneManager::sceneCount() {
  return static_cast<int>(LoadedScenes().size());
}

}  // namespace platform
