#pragma once

#include <string>
#include <vector>

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

// One room card of a room list: the room's name, fee, prize and players online.
class MultiplayerCard : public platform::Component {
 public:
  int index = 0;
  std::string roomName;
  int entryFree = 0;  // the entry fee
  int rewardAmount = 0;
  int playersActive = 0;
  platform::Sprite roomImage;
  platform::Handle<platform::Text> txtRoomId;
  platform::Handle<platform::Text> txtEntryFee;
  platform::Handle<platform::Text> txtRewardAmount;
  platform::Handle<platform::Text> txtPlayerActive;
  platform::Handle<platform::Image> imgRoom;
  // Designer flags; nothing in the game unlocks a room, so every room is open and shown.
  bool isLocked = false;
  bool isHidden = false;
  platform::Handle<platform::GameObject> locked;  // the lock mark

  void updateCardInfo();
};

// One room list (regular or elite): fills its cards from the room table of its type, with a
// fresh count of players online each time the list opens.
class MultiplayerScript : public platform::Component {
 public:
  ONLINE_MODE type = ONLINE_MODE::ORIGINAL;
  std::vector<platform::Handle<MultiplayerCard>> multiplayerCardList;

  void Start() override;
  void setRoomsData();
  void setRoomCard(MultiplayerCard& multiplayerCard, int index, const std::string& roomName,
                   int entryFee, int rewardAmt);
  // The card at a list position; null outside the list.
  MultiplayerCard* Card(int index) const;
};

}  // namespace carrom
