/*
 * Opens the end-of-game panel in the winner's art and leads from it to a new game or the Ludo
 * menu. Show reads winnerColor from Ludo_LocalStorage when called, so the winner has to be stored
 * first.
 */
#include "ludo/screen/ludo_game_over.h"

#include "app/navigation/yv_scene_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/shell/game_events.h"
#include "ludo/shell/loading_manager.h"
#include "platform/ui/image.h"

namespace ludo {

const platform::Sprite& Ludo_GameOver::winnerArtOf(Ludo_PEG_COLOR color) const {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return redPegs;
    case Ludo_PEG_COLOR::GREEN:
      return greenPegs;
    case Ludo_PEG_COLOR::BLUE:
      return bluePegs;
    case Ludo_PEG_COLOR::YELLOW:
      break;
  }
  return yellowPegs;
}

void Ludo_GameOver::Show() {
  platform::SetActive(panel, true);
  const platform::Sprite& art = winnerArtOf(Ludo_LocalStorage::getInstance().winnerColor);
  for (const auto& handle : winnerPegs) {
    if (platform::Image* image = handle.Get()) image->SetSprite(art);
  }
  AnnounceGameOver();
}

void Ludo_GameOver::Hide() {
  platform::SetActive(panel, false);
}

void Ludo_GameOver::Click_Rematch() {
  ShowLoading(true, true);
  hub::YV_SceneManager::Instance()->ReloadCurrentCoreScene();
}

void Ludo_GameOver::Click_Home() {
  // The cover goes up before the scene changes and outlives the load with its LoadingManager;
  // LD_Home::Start takes it off in the menu.
  ShowLoading(true, true);
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Ludo);
}

}  // namespace ludo
