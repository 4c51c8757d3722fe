#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/frame/singleton.h"
#include "app/navigation/scene_ids.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace platform {
class CanvasGroup;
}

namespace hub {

// The app-wide scene navigator: core scenes replace each other behind a real-time fade with a
// history; tab scenes load on top of the core scene. Requests made while a change runs are
// dropped, never queued. It sits on the persistent frame so its routines span the loads.
//
// It also keeps the back key in step with it: while a change runs or the fade covers the
// screen the back key does nothing, and an open tab scene's back action closes the tab (GoBack
// with a tab open), below whatever the tab itself shows.
class YV_SceneManager : public InstanceOF<YV_SceneManager> {
 public:
  platform::Handle<platform::CanvasGroup> fadeCanvas;
  float fadeDuration = 0.25f;
  std::vector<CoreSceneEntry> coreScenes;
  std::vector<TabSceneEntry> tabScenes;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadCoreScene(CoreScene scene);
  void ReloadCurrentCoreScene();
  void OpenTab(TabScene tab);
  void CloseTab();
  void GoBack();
  bool IsBusy() const { return isBusy; }
  // Takes the scenes opened without it (a scene opened directly at launch) as its current ones,
  // with no history to go back through.
  void AdoptOpenScenes(const std::string& coreScene, const std::string& tabScene);
  bool IsTabOpen() const { return !currentTabScene.empty(); }

  const std::string& CurrentCoreScene() const { return currentCoreScene; }
  const std::string& CurrentTabScene() const { return currentTabScene; }
  const std::vector<std::string>& CoreHistory() const { return coreHistory; }

 private:
  platform::Routine LoadRoutine(std::string sceneName, bool pushCurrent);
  platform::Routine ReloadRoutine();
  platform::Routine TabRoutine(std::string sceneName);
  platform::Routine CloseTabRoutine();
  platform::Routine FadeOut();
  platform::Routine FadeIn();
  // Loads a core scene alone; false (logged) when it failed, the scene on screen staying.
  platform::Routine LoadSingle(std::string sceneName, bool& loaded);
  platform::Routine UnloadOpenTab();
  void BuildMaps();
  // The open tab scene's back action, on its first canvas.
  void AddTabBackAction();

  std::map<CoreScene, std::string> coreMap;
  std::map<TabScene, std::string> tabMap;
  std::string currentCoreScene;
  std::string currentTabScene;
  std::vector<std::string> coreHistory;
  bool isBusy = false;
  bool mapsBuilt = false;
  std::uint64_t backBlocker_ = 0;
};

}  // namespace hub
