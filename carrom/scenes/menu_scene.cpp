#include "carrom/looks/look_catalogue.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_build.h"
#include "carrom/menu/scene_markers.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace carrom {
namespace {}  // namespace

void BuildMainMenuCarromScene() {
  DataManager& menu = EnsureDataManager();
  platform::GameObject* systems = platform::CreateGameObject("AppController");
  systems->AddComponent<AppController>();
  systems->AddComponent<ActiveSceneSetter>()->thisScene = SCENE_ON::HOME;
  // The menu's felt under its frame, so the strips the frame leaves beside and below it (the
  // banner's place) match the screens; it goes with the scene, never over a match.
  platform::GameObject* backdrop =
      platform::MakeCanvas("CarromMenuBackdrop", menu_build::kMenuBackdropSortingOrder);
  platform::MakePanel(backdrop, "Background", platform::Color::White(), menu_build::Felt());
  // A new menu opens on its home screen at once; a kept one shows the screen it was left on.
  UI_Manager* home = menu.uiManager.Get();
  if (home != nullptr && menu.screen_type == SCREEN_TYPE::HOME &&
      !home->gameObject().activeSelf()) {
    menu.hideALL();
    menu.resetTopBar();
    home->gameObject().SetActive(true);
    menu.showTopBar();
    menu.showBottomBar();
  }
}

}  // namespace carrom
