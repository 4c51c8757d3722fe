/*
 * Fills the cards of a room list from the room table of its type as the list starts. Each card
 * that has a table row gets its position, name, fee, prize and a newly drawn player count, then
 * copies these fields to its texts. Data runs one way, from table to card to view, so a field
 * changed later shows only after updateCardInfo runs again.
 */
#include "carrom/online/multiplayer_script.h"

#include "carrom/online/room_rules.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void MultiplayerCard::updateCardInfo() {
  if (platform::Text* text = txtRoomId.Get()) text->SetText(roomName);
  if (platform::Text* text = txtEntryFee.Get())
    text->SetText("Entry: " + std::to_string(entryFree));
  if (platform::Text* text = txtRewardAmount.Get()) {
    text->SetText("Winning: " + std::to_string(rewardAmount));
  }
  if (platform::Text* text = txtPlayerActive.Get()) {
    text->SetText("Players Online: " + std::to_string(playersActive));
  }
  if (platform::Image* picture = imgRoom.Get()) picture->SetSprite(roomImage);
  if (platform::GameObject* mark = locked.Get()) mark->SetActive(isLocked);
  gameObject().SetActive(!isHidden);
}

void MultiplayerScript::Start() {
  setRoomsData();
}

void MultiplayerScript::setRoomsData() {
  const auto table = rooms::RoomTable(type);
  // The shorter list ends the loop: with 5 rows and 4 cards the fifth row is skipped, and cards
  // beyond the rows keep their old values.
  for (std::size_t i = 0; i < table.size() && i < multiplayerCardList.size(); ++i) {
    if (MultiplayerCard* card = multiplayerCardList[i].Get()) {
      setRoomCard(*card, static_cast<int>(i), std::string(table[i].name), table[i].entryFee,
                  table[i].prize);
    }
  }
}

void MultiplayerScript::setRoomCard(MultiplayerCard& multiplayerCard, int index,
                                    const std::string& roomName, int entryFee, int rewardAmt) {
  multiplayerCard.playersActive = rooms::DrawPlayersActive(platform::Engine::Current().random());
  multiplayerCard.index = index;
  multiplayerCard.roomName = roomName;
  multiplayerCard.entryFree = entryFee;
  multiplayerCard.rewardAmount = rewardAmt;
  multiplayerCard.updateCardInfo();
}

MultiplayerCard* MultiplayerScript::Card(int index) const {
  // The sign is tested before the cast, because -1 as std::size_t would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= multiplayerCardList.size()) return nullptr;
  return multiplayerCardList[static_cast<std::size_t>(index)].Get();
}

}  // namespace carrom
