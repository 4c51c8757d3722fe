// The room operations of the carrom menu: a room card's tap, the room result and the room match
// start.

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/online/multiplayer_script.h"
#include "carrom/online/room_rules.h"
#include "platform/core/game_object.h"

namespace carrom {
namespace {

void ShowPanel(const platform::Handle<FindingOpponent>& panel, bool shown) {
  if (FindingOpponent* live = panel.Get()) live->gameObject().SetActive(shown);
}

// The tap on a card of a list; the two lists differ in their locked banner and room kind.
void RoomTap(DataManager& menu, MultiplayerScript* list, int index, bool elite) {
  if (list == nullptr) return;
  MultiplayerCard* card = list->Card(index);
  if (card == nullptr) return;
  // The match's offer of an online game opens room 0 before its list was ever shown.
  if (card->roomName.empty()) list->setRoomsData();
  switch (rooms::DecideRoomTap(card->isLocked, hub::TQ_StatsData::Coins(), card->entryFree)) {
    case rooms::RoomTap::Locked:
      if (elite) {
        if (GameInfoBanner* banner = menu.tipAlertBanner.Get()) {
          banner->showInfoBannerWithText("Find this Key to Unlock!", 2);
        }
      } else if (GameInfoBanner* banner = menu.alertBanner.Get()) {
        banner->showInfoBannerWithText("Locked!", 2);
      }
      return;
    case rooms::RoomTap::TooFewCoins:
      if (PopupManager* popups = menu.popupManager.Get()) {
        popups->showMessagePopup("Locked", "Not enough Gold to Play this Room, Earn some?",
                                 "- Play Levels\n- Watch Videos\n- Collect Daily Reward", "Okay");
      }
      return;
    case rooms::RoomTap::Search:
      break;
  }
  Carrom_OnlineRoomInfo room;
  room.roomId = index;
  room.roomName = card->roomName;
  room.roomCost = card->entryFree;
  room.roomPrize = card->rewardAmount;
  room.roomImg = card->roomImage;
  room.modeType = elite ? ONLINE_MODE::ELITE_CLUB : ONLINE_MODE::ORIGINAL;
  LocalStorage::getInstance().roomSelected = room;
  menu.hideALL();
  menu.playOneShotAudio(menu.buttonClickClip, 1);
  menu.screen_type = SCREEN_TYPE::FINDINGOPPONENT;
  ShowPanel(menu.findingOpponent, true);
  if (FindingOpponent* panel = menu.findingOpponent.Get()) panel->findOpponent();
  menu.hideTopBar();
}

}  // namespace

void DataManager::showFindingOpponent(int room) {
  RoomTap(*this, multiplayerScript.Get(), room, false);
}

void DataManager::showFindingOpponentElite(int room) {
  RoomTap(*this, eliteMultiplayerScript.Get(), room, true);
}

void DataManager::showMultiplayerGameOver() {
  hideALL();
  screen_type = SCREEN_TYPE::GAMEOVER_MULTIPLAYER;
  ShowPanel(findingOpponent, true);
  if (FindingOpponent* panel = findingOpponent.Get()) panel->showGameOver();
  hideTopBar();
}

void DataManager::hideFindingOpponent() {
  showTopBar();
  ShowPanel(findingOpponent, false);
}

void DataManager::startOnlineMatchF() {
  hideALL();
  LocalStorage& storage = LocalStorage::getInstance();
  storage.isOnlineMatch = true;
  // Time away before this match (on the result panel, behind an ad) must not end it.
  storage.matchTimeout = false;
  if (UI_Manager* home = uiManager.Get()) home->startAiMatch();
}

platform::Sprite DataManager::foundPlayerPicture() const {
  if (foundPlayerIndex >= 0) {
    const auto index = static_cast<std::size_t>(foundPlayerIndex);
    if (usersList.size() > 10) {
      if (index < usersList.size()) return usersList[index].picture;
    } else if (index < avatarsSpriteList.size()) {
      return avatarsSpriteList[index];
    }
  }
  return cpuSprite;
}

}  // namespace carrom
