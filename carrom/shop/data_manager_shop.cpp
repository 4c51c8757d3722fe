// The menu's side of the shop: the cards filled from the catalogue's sprites and each item's tap.
#include <cstddef>
#include <string>

#include "carrom/menu/data_manager.h"
#include "carrom/shop/shop_manager.h"
#include "carrom/shop/shop_rules.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

// Item is deduced from both the item and the action, so pairing an item with another kind's action
// does not compile. An item without a Button is left alone.
template <typename Item>
void BindTap(Item& item, DataManager& menu, void (DataManager::*action)(Item&)) {
  platform::Button* button = item.gameObject().template GetComponent<platform::Button>();
  if (button == nullptr) return;
  // setUpShop runs again after each tap, so without this Clear the handlers would pile up and one
  // tap would buy several times.
  button->onClick.Clear();
  button->onClick.Subscribe(
      [menu = platform::Handle<DataManager>(&menu), item = platform::Handle<Item>(&item), action] {
        // Both handles are checked at the tap, because the item may have been destroyed or the
        // menu closed since the handler was bound.
        DataManager* live = menu.Get();
        Item* tapped = item.Get();
        if (live != nullptr && tapped != nullptr) (live->*action)(*tapped);
      });
}

// An index outside the list gives an empty sprite, so a short list leaves a blank picture instead
// of a bad read.
platform::Sprite SpriteAt(const std::vector<platform::Sprite>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : platform::Sprite();
}

void SetText(const platform::Handle<platform::Text>& text, const std::string& value) {
  if (platform::Text* live = text.Get()) live->SetText(value);
}

// Board and puck cards take six items each; those past the end of the sprites go.
template <typename Card, typename Item>
void FillSixes(DataManager& menu, std::vector<platform::Handle<Card>>& cards, std::size_t sprites,
               void (DataManager::*update)(Item&, int, int)) {
  for (std::size_t c = 0; c < cards.size(); ++c) {
    Card* card = cards[c].Get();
    if (card == nullptr) continue;
    // The tier comes from the card's place in the list, counted from 1, and is set before
    // checkTierLocked so that the check runs with the new value. A null card is skipped but still
    // uses up its number.
    card->tier = static_cast<int>(c) + 1;
    card->checkTierLocked();
    int slot = 0;
    for (platform::Handle<Item>* handle : card->Items()) {
      // The slot advances before the null check, so a lost item keeps its number and the ones
      // after it do not shift: the second card's fourth item is 1 * 6 + 3 = 9.
      const int index = static_cast<int>(c) * shop::kItemsPerCard + slot++;
      Item* item = handle->Get();
      if (item == nullptr) continue;
      if (static_cast<std::size_t>(index) < sprites) {
        (menu.*update)(*item, static_cast<int>(c), index);
      } else {
        platform::Destroy(&item->gameObject());
      }
    }
  }
}

}  // namespace

// Serves both as the first fill and as the refresh after each tap, so everything it does must bear
// repeating. Without a shop manager it does nothing.
void DataManager::setUpShop() {
  ShopManager* shop = shopManager.Get();
  if (shop == nullptr) return;
  // Strikers are numbered by one running count across all cards, unlike boards and pucks, so cards
  // may hold different numbers of items. Only a live item takes a number, so a null one moves the
  // later strikers down.
  int strikerIndex = 0;
  for (std::size_t c = 0; c < shop->shopStrikerCards.size(); ++c) {
    ShopStrikerCard* card = shop->shopStrikerCards[c].Get();
    if (card == nullptr) continue;
    card->tier = static_cast<int>(c) + 1;
    card->checkTierLocked();
    for (const auto& handle : card->strikerItemList) {
      StrikerItem* item = handle.Get();
      if (item == nullptr) continue;
      // Once the sprites run out the count stops, and each remaining item is destroyed instead of
      // being shown blank.
      if (static_cast<std::size_t>(strikerIndex) < strikerSprites.size()) {
        updateStrikerCard(*item, static_cast<int>(c), strikerIndex++);
      } else {
        platform::Destroy(&item->gameObject());
      }
    }
  }
  // A puck needs a queen, a black and a white picture, so the shortest list sets the limit: 12, 12
  // and 10 sprites make 10 pucks.
  const std::size_t puckSprites =
      std::min({pucksQueenSprites.size(), pucksBlackSprites.size(), pucksWhiteSprites.size()});
  FillSixes(*this, shop->shopBoardCards, boardSprites.size(), &DataManager::updateBoardCard);
  FillSixes(*this, shop->shopPucksCards, puckSprites, &DataManager::updatePucksCard);
}

// Sets the index first, so that checkAndUnlock and the tap work on an item that already knows its
// place in the catalogue.
void DataManager::updateStrikerCard(StrikerItem& strikerItem, int cardIndex, int strikerIndex) {
  strikerItem.SetIndex(strikerIndex);
  if (platform::Image* image = strikerItem.strikerImage.Get()) {
    image->SetSprite(SpriteAt(strikerSprites, strikerIndex));
  }
  SetText(strikerItem.txt_Striker, shop::ItemName(shop::ItemKind::Striker, strikerIndex));
  const std::string_view type = shop::StrikerType(cardIndex);
  // A card with no type name keeps the text that the item already shows.
  if (!type.empty()) SetText(strikerItem.txt_StrikerType, std::string(type));
  for (const auto* bar : {&strikerItem.powerSlot, &strikerItem.aimSlot, &strikerItem.timeSlot}) {
    // All three bars get the same level from the card alone: items on the first card light 1 slot,
    // those on the third light 3.
    if (QualitySlots* slots = bar->Get()) slots->setActiveSlots(cardIndex + 1);
  }
  strikerItem.checkAndUnlock();
  BindTap(strikerItem, *this, &DataManager::strikerItemButtonAction);
}

// The card index is unused but has to stay in the signature, because FillSixes calls boards and
// pucks through one shape of member pointer.
void DataManager::updateBoardCard(BoardItem& boardItem, int /*cardIndex*/, int boardIndex) {
  boardItem.SetIndex(boardIndex);
  if (platform::Image* image = boardItem.boardImage.Get()) {
    image->SetSprite(SpriteAt(boardSprites, boardIndex));
  }
  boardItem.checkAndUnlock();
  BindTap(boardItem, *this, &DataManager::boardItemButtonAction);
}

void DataManager::updatePucksCard(PuckItem& puckItem, int /*cardIndex*/, int puckIndex) {
  puckItem.SetIndex(puckIndex);
  SetText(puckItem.txt_Puck, shop::ItemName(shop::ItemKind::Puck, puckIndex));
  // The three pictures share one index, so the queen, black and white lists must be kept in the
  // same order or a set would mix designs.
  if (PuckSlot* slot = puckItem.puckSlot.Get()) {
    slot->setQueen(SpriteAt(pucksQueenSprites, puckIndex));
    slot->setBlacks(SpriteAt(pucksBlackSprites, puckIndex));
    slot->setWhites(SpriteAt(pucksWhiteSprites, puckIndex));
  }
  puckItem.checkAndUnlock();
  BindTap(puckItem, *this, &DataManager::puckItemButtonAction);
}

// The whole shop is filled again after the purchase call, whatever came of it, because nothing
// here looks at the outcome; the refresh is what brings the cards up to date.
void DataManager::strikerItemButtonAction(StrikerItem& strikerItem) {
  playOneShotAudio(buttonClickClip, 0.4f);
  strikerItem.buyLockedItem();
  setUpShop();
}

// Follows the same order as the striker's tap: refreshing before buyLockedItem would leave the
// cards showing the state from before the purchase.
void DataManager::boardItemButtonAction(BoardItem& boardItem) {
  playOneShotAudio(buttonClickClip, 0.4f);
  boardItem.buyLockedItem();
  setUpShop();
}

// The refresh goes through setUpShop, which binds this same action again, so the item stays ready
// for the next tap.
void DataManager::puckItemButtonAction(PuckItem& puckItem) {
  playOneShotAudio(buttonClickClip, 0.4f);
  puckItem.buyLockedItem();
  setUpShop();
}

}  // namespace carrom
