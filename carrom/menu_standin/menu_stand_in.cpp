/*
 * Turns menu clicks into a prepared match. Each start writes the mode and its options into the
 * shared LocalStorage, then asks UI_Manager to open the game screen, which comes last so that the
 * set-up is complete by then. Without a live DataManager a click does nothing.
 */
#include "carrom/menu_standin/menu_stand_in.h"

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/menu_standin/data_manager.h"
#include "carrom/menu_standin/ui_manager.h"

namespace carrom {

void CarromMenuStandIn::StartMatch(GAME_MODE mode, bool freeStyle, const char* guestName) {
  DataManager* menu = DataManager::instance.Get();
  if (menu == nullptr) return;
  LocalStorage& storage = LocalStorage::getInstance();
  // The reset must come before the assignments below, or it would wipe the set-up just made.
  storage.resetLocalStorage();
  storage.game_Mode = mode;
  storage.isFreeStyle = freeStyle;
  hub::TQ_StatsData::GuestName = guestName;
  // The computer also gets a random avatar index here, as a guest does.
  hub::TQ_StatsData::GuestAvatar = menu->GetRandomAvatar();
  if (UI_Manager* home = menu->uiManager.Get()) home->showGameScreen();
}

void CarromMenuStandIn::Click_TwoPlayers() {
  StartMatch(GAME_MODE::LOCAL, true);
}

void CarromMenuStandIn::Click_TwoPlayersBlackWhite() {
  StartMatch(GAME_MODE::LOCAL, false);
}

void CarromMenuStandIn::Click_Practice() {
  StartMatch(GAME_MODE::PRACTICE, true);
}

void CarromMenuStandIn::StartLevel(LEVEL_FROM campaign) {
  DataManager* menu = DataManager::instance.Get();
  if (menu == nullptr) return;
  LocalStorage& storage = LocalStorage::getInstance();
  storage.resetLocalStorage();
  storage.levelFrom = campaign;
  // The level is fixed at the moment of the click, from the campaign's current open level, and
  // stored before the screen changes.
  SetLevelPlaying(campaign, LevelCampaign::Of(campaign).getCurrentLevelOnUI());
  storage.game_Mode = GAME_MODE::CHALLENGE;
  if (UI_Manager* home = menu->uiManager.Get()) home->showGameScreen();
}

void CarromMenuStandIn::Click_BasicLevel() {
  StartLevel(LEVEL_FROM::ORIGINAL);
}

void CarromMenuStandIn::Click_AdvancedLevel() {
  StartLevel(LEVEL_FROM::SKILL_SHOT);
}

void CarromMenuStandIn::Click_Computer() {
  StartMatch(GAME_MODE::CPU, true, "CPU");
}

void CarromMenuStandIn::Click_Hub() {
  if (DataManager* menu = DataManager::instance.Get()) menu->Click_Sudoku();
}

}  // namespace carrom
