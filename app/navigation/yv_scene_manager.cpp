/*
 * Moves the game between scenes with coroutines. A load, tab or back request is checked against
 * isBusy and then starts a routine, which holds isBusy until it ends. Core changes fade out, swap
 * the scene through LoadSingle and fade in; tab changes load and unload without the fade. The
 * current scene names change once an operation has ended, and a failed load puts the history back
 * as it was.
 */
#include "app/navigation/yv_scene_manager.h"

#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/back_actions.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace hub {

void YV_SceneManager::Start() {
  BuildMaps();
  if (platform::CanvasGroup* overlay = fadeCanvas.Get()) {
    overlay->SetAlpha(0);
    overlay->SetBlocksRaycasts(false);
  }
  // Takes the scene already active as the current one, so the first core load has a scene to push
  // on the history.
  if (platform::Scene* active = platform::SceneManager::GetActiveScene()) {
    currentCoreScene = active->name();
  }
}

void YV_SceneManager::OnEnable() {
  platform::Handle<YV_SceneManager> self(this);
  // The blocker holds a handle, not this: if the navigator is gone, Get gives null and the back
  // key is not held.
  backBlocker_ = platform::BackActions::Get().AddBlocker([self] {
    const YV_SceneManager* navigator = self.Get();
    if (navigator == nullptr) return false;
    const platform::CanvasGroup* fade = navigator->fadeCanvas.Get();
    return navigator->isBusy || (fade != nullptr && fade->blocksRaycasts());
  });
}

void YV_SceneManager::OnDisable() {
  if (platform::BackActions* actions = platform::BackActions::Find()) {
    actions->RemoveBlocker(backBlocker_);
  }
  backBlocker_ = 0;
}

void YV_SceneManager::AddTabBackAction() {
  platform::Scene* tab = platform::SceneManager::GetSceneByName(currentTabScene);
  if (tab == nullptr) return;
  const std::vector<platform::GameObject*> roots = tab->GetRootGameObjects();
  if (roots.empty()) return;
  // The first root serves when no root carries a canvas; otherwise the first one with a canvas is
  // used.
  platform::GameObject* holder = roots.front();
  for (platform::GameObject* root : roots) {
    if (root->GetComponent<platform::Canvas>() != nullptr) {
      holder = root;
      break;
    }
  }
  // The tab scene's objects go with it, and so does this.
  platform::Handle<YV_SceneManager> self(this);
  holder->AddComponent<platform::BackAction>()->action = [self] {
    YV_SceneManager* navigator = self.Get();
    // IsTabOpen is tested again here because GoBack without an open tab would step back through
    // the core history instead.
    if (navigator != nullptr && navigator->IsTabOpen()) navigator->GoBack();
  };
}

void YV_SceneManager::AdoptOpenScenes(const std::string& coreScene, const std::string& tabScene) {
  currentCoreScene = coreScene;
  currentTabScene = tabScene;
  coreHistory.clear();
  // Needs currentTabScene set first, as AddTabBackAction finds the scene by that name.
  if (!currentTabScene.empty()) AddTabBackAction();
}

// Copies the two entry lists into maps; for an id listed twice the last entry wins. Later changes
// to the lists are not seen until this runs again.
void YV_SceneManager::BuildMaps() {
  coreMap.clear();
  tabMap.clear();
  for (const CoreSceneEntry& entry : coreScenes)
    coreMap[entry.scene] = entry.sceneName;
  for (const TabSceneEntry& entry : tabScenes)
    tabMap[entry.scene] = entry.sceneName;
  mapsBuilt = true;
}

void YV_SceneManager::LoadCoreScene(CoreScene scene) {
  if (isBusy) return;
  // A request can come before Start has built the maps.
  if (!mapsBuilt) BuildMaps();
  const auto found = coreMap.find(scene);
  if (found == coreMap.end()) {
    platform::Log::Error("YV_SceneManager: no scene is set for CoreScene " +
                         platform::EnumName(scene));
    return;
  }
  // Asking for the current core scene does nothing, so a tab open over it stays.
  // ReloadCurrentCoreScene is the way to load it afresh.
  if (found->second == currentCoreScene) return;
  StartCoroutine(LoadRoutine(found->second, /*pushCurrent=*/true));
}

void YV_SceneManager::ReloadCurrentCoreScene() {
  if (isBusy || currentCoreScene.empty()) return;
  StartCoroutine(ReloadRoutine());
}

void YV_SceneManager::OpenTab(TabScene tab) {
  if (isBusy) return;
  if (tab == TabScene::None) {
    CloseTab();
    return;
  }
  if (!mapsBuilt) BuildMaps();
  const auto found = tabMap.find(tab);
  if (found == tabMap.end()) {
    platform::Log::Error("YV_SceneManager: no scene is set for TabScene " +
                         platform::EnumName(tab));
    return;
  }
  // There is no test for the tab already open: asking for it again unloads it and loads it anew.
  StartCoroutine(TabRoutine(found->second));
}

void YV_SceneManager::CloseTab() {
  if (isBusy || currentTabScene.empty()) return;
  StartCoroutine(CloseTabRoutine());
}

// An open tab is closed first and the history stays untouched. Otherwise the last entry is loaded
// without pushing the scene being left: with history A, B and current C, one step back makes B
// current and leaves A.
void YV_SceneManager::GoBack() {
  if (isBusy) return;
  if (!currentTabScene.empty()) {
    CloseTab();
    return;
  }
  if (coreHistory.empty()) return;
  std::string previous = coreHistory.back();
  coreHistory.pop_back();
  StartCoroutine(LoadRoutine(previous, /*pushCurrent=*/false));
}

platform::Routine YV_SceneManager::FadeOut() {
  platform::CanvasGroup* overlay = fadeCanvas.Get();
  if (overlay == nullptr) co_return;
  // Set before the tween starts, so input is stopped from the first moment of the fade and not
  // just at its end.
  overlay->SetBlocksRaycasts(true);
  platform::Tween fade = platform::DOFade(*overlay, 1.0f, fadeDuration)
                             .SetEase(platform::Ease::Linear)
                             .SetUpdate(true);
  co_await fade;
}

platform::Routine YV_SceneManager::FadeIn() {
  platform::CanvasGroup* overlay = fadeCanvas.Get();
  if (overlay == nullptr) co_return;
  platform::Tween fade = platform::DOFade(*overlay, 0.0f, fadeDuration)
                             .SetEase(platform::Ease::Linear)
                             .SetUpdate(true);
  co_await fade;
  // The overlay is fetched again because it may have been destroyed while the fade was awaited.
  if (platform::CanvasGroup* still_there = fadeCanvas.Get()) still_there->SetBlocksRaycasts(false);
}

platform::Routine YV_SceneManager::UnloadOpenTab() {
  // Lets callers await this without first asking whether a tab is open.
  if (currentTabScene.empty()) co_return;
  platform::AsyncOperation unload = platform::SceneManager::UnloadSceneAsync(currentTabScene);
  co_await unload;
  currentTabScene.clear();
}

// The outcome goes back through loaded, which must outlive this routine; the callers keep it in
// their own coroutine while they await.
platform::Routine YV_SceneManager::LoadSingle(std::string sceneName, bool& loaded) {
  loaded = false;
  // Tested before anything is unloaded, so an unknown name costs the player nothing on screen.
  if (!platform::SceneManager::IsRegistered(sceneName)) {
    platform::Log::Error("YV_SceneManager: scene '" + sceneName + "' cannot be loaded");
    co_return;
  }
  // A scene that fails to build leaves the loaded scenes as they were, the open tab
  // included, so the tab is closed only once the new scene stands.
  const std::string open_tab = currentTabScene;
  // UnloadOpenTab clears currentTabScene, so the copy in open_tab is what names the tab if it must
  // be reopened.
  if (!open_tab.empty()) co_await UnloadOpenTab();
  platform::AsyncOperation load = platform::SceneManager::LoadSceneAsync(sceneName);
  co_await load;
  if (load.Failed()) {
    platform::Log::Error("YV_SceneManager: scene '" + sceneName + "' failed to load");
    if (!open_tab.empty()) {
      platform::AsyncOperation reopen =
          platform::SceneManager::LoadSceneAsync(open_tab, platform::LoadSceneMode::Additive);
      co_await reopen;
      if (!reopen.Failed()) {
        currentTabScene = open_tab;
        // The earlier back action went with the unloaded scene, so the reopened tab needs a new
        // one. If reopening fails too, currentTabScene stays empty.
        AddTabBackAction();
      }
    }
    co_return;
  }
  loaded = true;
}

// The name is taken by value because the routine outlives its caller: GoBack passes a local string
// that is gone when GoBack returns.
platform::Routine YV_SceneManager::LoadRoutine(std::string sceneName, bool pushCurrent) {
  isBusy = true;
  co_await FadeOut();
  const std::vector<std::string> history_before = coreHistory;
  if (pushCurrent && !currentCoreScene.empty()) coreHistory.push_back(currentCoreScene);
  bool loaded = false;
  co_await LoadSingle(sceneName, loaded);
  if (loaded) {
    currentCoreScene = sceneName;
  } else {
    // Undoes the push. With history A and current B, a failed load of C goes from A, B back to A.
    // A failed step back to B starts from A, since GoBack has already removed B, and ends at A, B.
    coreHistory = history_before;
    // A step back that failed keeps its place in the history.
    if (!pushCurrent) coreHistory.push_back(sceneName);
  }
  co_await FadeIn();
  isBusy = false;
}

platform::Routine YV_SceneManager::ReloadRoutine() {
  isBusy = true;
  co_await FadeOut();
  bool loaded = false;
  // An open tab is closed by this and stays closed when the reload succeeds. The history is not
  // touched.
  co_await LoadSingle(currentCoreScene, loaded);
  co_await FadeIn();
  isBusy = false;
}

platform::Routine YV_SceneManager::TabRoutine(std::string sceneName) {
  isBusy = true;
  if (!platform::SceneManager::IsRegistered(sceneName)) {
    platform::Log::Error("YV_SceneManager: tab scene '" + sceneName + "' cannot be loaded");
    // Each way out must clear isBusy, or every later request would be dropped.
    isBusy = false;
    co_return;
  }
  const std::string previous_tab = currentTabScene;
  co_await UnloadOpenTab();
  platform::AsyncOperation load =
      platform::SceneManager::LoadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
  co_await load;
  if (load.Failed()) {
    platform::Log::Error("YV_SceneManager: tab scene '" + sceneName + "' failed to load");
    // The earlier tab is loaded again as a fresh scene, without the state it had before.
    if (!previous_tab.empty()) {
      platform::AsyncOperation reopen =
          platform::SceneManager::LoadSceneAsync(previous_tab, platform::LoadSceneMode::Additive);
      co_await reopen;
      if (!reopen.Failed()) {
        currentTabScene = previous_tab;
        AddTabBackAction();
      }
    }
  } else {
    currentTabScene = sceneName;
    AddTabBackAction();
  }
  isBusy = false;
}

platform::Routine YV_SceneManager::CloseTabRoutine() {
  isBusy = true;
  co_await UnloadOpenTab();
  isBusy = false;
}

}  // namespace hub
