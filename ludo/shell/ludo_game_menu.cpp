/*
 * Lets the player pick a seat count and a colour before a match, then loads the game scene. The
 * choices live in the Ludo_LocalStorage singleton rather than in the panel: a select action writes
 * there, and a redraw method reads the value back to set the marks. ShowMenu stores the mode that
 * Click_Play later reads, so it has to come first for a CPU game.
 */
#include "ludo/shell/ludo_game_menu.h"

#include "app/navigation/yv_scene_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/shell/loading_manager.h"
#include "platform/ui/image.h"

namespace ludo {
namespace {

Ludo_LocalStorage& Store() {
  return Ludo_LocalStorage::getInstance();
}

void SetImageOn(const platform::Handle<platform::Image>& image, bool on) {
  if (platform::Image* live = image.Get()) live->SetEnabled(on);
}

}  // namespace

void Ludo_GameMenu::ShowMenu(Ludo_GAME_MODE mode) {
  gameMode = mode;
  gameObject().SetActive(true);
}

void Ludo_GameMenu::HideMenu() {
  gameObject().SetActive(false);
}

// Called from Start, so it overwrites whatever choice the storage held before. ShowMenu does not
// call it, so a panel that is hidden and shown again keeps the last choice.
void Ludo_GameMenu::resetViews() {
  Store().playerNumber = Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER;
  Store().playerColor = Ludo_PEG_COLOR::RED;
  setSelectPlayerUI();
  setSelectColorUI();
}

void Ludo_GameMenu::playerSelectAction(int count) {
  switch (count) {
    case 2:
      Store().playerNumber = Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER;
      break;
    case 3:
      Store().playerNumber = Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER;
      break;
    case 4:
      Store().playerNumber = Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER;
      break;
    // An unknown count still reaches the redraw below, which then shows the unchanged choice
    // again.
    default:
      break;
  }
  setSelectPlayerUI();
}

void Ludo_GameMenu::colorSelectAction(int color) {
  switch (color) {
    case 1:
      Store().playerColor = Ludo_PEG_COLOR::RED;
      break;
    case 2:
      Store().playerColor = Ludo_PEG_COLOR::BLUE;
      break;
    case 3:
      Store().playerColor = Ludo_PEG_COLOR::YELLOW;
      break;
    case 4:
      Store().playerColor = Ludo_PEG_COLOR::GREEN;
      break;
    default:
      break;
  }
  setSelectColorUI();
}

// Clears all three ticks before lighting one, so it needs no knowledge of the earlier choice:
// going from two players to three turns tick2P off and tick3P on.
void Ludo_GameMenu::setSelectPlayerUI() {
  platform::SetActive(tick2P, false);
  platform::SetActive(tick3P, false);
  platform::SetActive(tick4P, false);
  switch (Store().playerNumber) {
    case Ludo_NUMBER_OF_PLAYERS::TWO_PLAYER:
      platform::SetActive(tick2P, true);
      break;
    case Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER:
      platform::SetActive(tick3P, true);
      break;
    case Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER:
      platform::SetActive(tick4P, true);
      break;
    // The picker has no tick for a single player, so this value leaves all three off.
    case Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER:
      break;
  }
}

void Ludo_GameMenu::setSelectColorUI() {
  platform::SetActive(checkRed, false);
  platform::SetActive(checkBlue, false);
  platform::SetActive(checkYellow, false);
  platform::SetActive(checkGreen, false);
  // The button images follow the check marks; leaving one on would show two colours as chosen.
  SetImageOn(colorRedBtn, false);
  SetImageOn(colorBlueBtn, false);
  SetImageOn(colorYellowBtn, false);
  SetImageOn(colorGreenBtn, false);
  switch (Store().playerColor) {
    case Ludo_PEG_COLOR::RED:
      platform::SetActive(checkRed, true);
      SetImageOn(colorRedBtn, true);
      break;
    case Ludo_PEG_COLOR::BLUE:
      platform::SetActive(checkBlue, true);
      SetImageOn(colorBlueBtn, true);
      break;
    case Ludo_PEG_COLOR::YELLOW:
      platform::SetActive(checkYellow, true);
      SetImageOn(colorYellowBtn, true);
      break;
    case Ludo_PEG_COLOR::GREEN:
      platform::SetActive(checkGreen, true);
      SetImageOn(colorGreenBtn, true);
      break;
  }
}

void Ludo_GameMenu::Click_Play() {
  if (gameMode == Ludo_GAME_MODE::CPU) {
    Store().isP1_Cpu = true;
    Store().isP2_Cpu = true;
    Store().isP3_Cpu = true;
  }
  ShowLoading(true, true);
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::Game_Ludo);
}

}  // namespace ludo
