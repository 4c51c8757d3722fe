#include "app/frame/persistent_frame.h"

#include "app/frame/frame_rate_manager.h"
#include "app/frame/yv_managers.h"
#include "app/navigation/scene_table.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/ui_services/ui_services_setup.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/ads/ads_layer_setup.h"
#include "services/store/store_front_setup.h"
#include "sudoku/saved/yv_back_resume.h"

namespace hub {
namespace {
// Above every screen and popup, so a fade covers them all.
constexpr int kFadeSortingOrder = 30000;
}  // namespace

platform::GameObject* BuildPersistentFrame() {
  platform::GameObject* managers = platform::CreateGameObject("YV_Managers");
  managers->AddComponent<YV_Managers>();

  auto* navigator = managers->AddComponent<YV_SceneManager>();
  const SceneTable& table = SceneTable::Shared();
  navigator->coreScenes = table.coreScenes;
  navigator->tabScenes = table.tabScenes;

  platform::GameObject* fade = platform::MakeCanvas("FadeCanvas", kFadeSortingOrder);
  fade->transform().SetParent(&managers->transform(), false);
  auto* group = fade->AddComponent<platform::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  platform::MakePanel(fade, "Curtain", platform::Theme::kText);
  navigator->fadeCanvas = group;

  managers->AddComponent<FrameRateManager>();
  managers->AddComponent<YV_BackResume>();
  // Toasts, popups, loading overlays and the sound player: every scene has them.
  AddUiServices(managers);
  // The ad layer: consent and the network's start-up run once a run; every scene reaches it.
  AddAdLayer(managers);
  // The store front: it connects once a run, and a report arriving in any scene finds it.
  AddStoreFront(managers);
  return managers;
}

}  // namespace hub
