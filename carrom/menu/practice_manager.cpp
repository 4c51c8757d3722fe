/*
 * Lets the player choose an opponent and a board style for a match on one device, then starts it.
 * A click writes its choice to LocalStorage and then redraws the matching button pair from that
 * stored value, so the buttons mirror storage and hold no selection of their own. Starting sets
 * the second player's name and avatar before the UI manager opens the game screen, and then hides
 * this object.
 */
#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

// One pair of choice buttons: both unselected, then the chosen one selected.
struct Choice {
  platform::Button* button;
  platform::Text* label;
  // The sprites are held by reference, so a Choice must not outlive the component that owns them.
  // Here each one lives just for the Draw call it is passed to.
  const platform::Sprite& selected;
  const platform::Sprite& unselected;
};

// Clearing both buttons first means the earlier selection need not be known. A missing button,
// image or label is skipped without affecting the rest.
void Draw(const Choice& first, const Choice& second, bool firstChosen, platform::Color off,
          platform::Color on) {
  for (const Choice* choice : {&first, &second}) {
    if (choice->button != nullptr) {
      if (auto* image = choice->button->gameObject().GetComponent<platform::Image>())
        image->SetSprite(choice->unselected);
    }
    if (choice->label != nullptr) choice->label->SetColor(off);
  }
  const Choice& chosen = firstChosen ? first : second;
  if (chosen.button != nullptr) {
    if (auto* image = chosen.button->gameObject().GetComponent<platform::Image>())
      image->SetSprite(chosen.selected);
  }
  if (chosen.label != nullptr) chosen.label->SetColor(on);
}

}  // namespace

void PracticeManager::FindDataManager() {
  if (!dataManager) dataManager = DataManager::instance;
}

void PracticeManager::localClickAction() {
  LocalStorage::getInstance().game_Mode = GAME_MODE::LOCAL;
  hub::TQ_StatsData::GuestName = "Player 2";
  setGameType();
}

void PracticeManager::cpuClickAction() {
  LocalStorage::getInstance().game_Mode = GAME_MODE::CPU;
  hub::TQ_StatsData::GuestName = "CPU";
  setGameType();
}

void PracticeManager::freeStyleClickAction() {
  LocalStorage::getInstance().isFreeStyle = true;
  setGameMode();
}

void PracticeManager::blackwhiteClickAction() {
  LocalStorage::getInstance().isFreeStyle = false;
  setGameMode();
}

void PracticeManager::startClickAction() {
  FindDataManager();
  DataManager* menu = dataManager.Get();
  // The second player's name follows the mode started, never an earlier opponent's.
  hub::TQ_StatsData::GuestName =
      LocalStorage::getInstance().game_Mode == GAME_MODE::CPU ? "CPU" : "Player 2";
  if (menu != nullptr) hub::TQ_StatsData::GuestAvatar = menu->GetRandomAvatar();
  if (menu != nullptr) {
    if (UI_Manager* home = menu->uiManager.Get()) home->showGameScreen();
  }
  gameObject().SetActive(false);
}

// Resets to free style against a local player. The values must be stored before the two redraws,
// which read them back.
void PracticeManager::setView() {
  FindDataManager();
  LocalStorage& storage = LocalStorage::getInstance();
  storage.isFreeStyle = true;
  storage.game_Mode = GAME_MODE::LOCAL;
  setGameType();
  setGameMode();
}

// Keeps the stored choices and just redraws them, unlike setView.
void PracticeManager::setViewOnly() {
  FindDataManager();
  setGameType();
  setGameMode();
}

void PracticeManager::setGameType() {
  // Any mode other than CPU lights the local button, PRACTICE included.
  const bool computer = LocalStorage::getInstance().game_Mode == GAME_MODE::CPU;
  Draw({cpu.Get(), cpuText.Get(), cpuSelected, cpuUnSelected},
       {local.Get(), localText.Get(), localSelected, localUnSelected}, computer, disableColor,
       enableColor);
}

void PracticeManager::setGameMode() {
  Draw({freestyle.Get(), freestyleText.Get(), fsSelected, fsUnSelected},
       {blackwhite.Get(), blackwhiteText.Get(), bwSelected, bwUnSelected},
       LocalStorage::getInstance().isFreeStyle, disableColor, enableColor);
}

}  // namespace carrom
