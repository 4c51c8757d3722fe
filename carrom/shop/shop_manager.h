/*
 * Declares the shop screen's tab switcher and the tier cards it lists. The shared card base does
 * the header and lock work, while each subclass supplies its item kind and its own overlay handle.
 * The tier must be set before Start, which runs the lock check once; later changes need another
 * checkTierLocked.
 */
#pragma once

#include <array>
#include <vector>

#include "carrom/shop/shop_items.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

// A tier card: its header names the tier, its lock overlay covers the card (and takes its taps)
// while the tier is closed.
class ShopTierCard : public platform::Component {
 public:
  int tier = 1;
  platform::Handle<platform::Text> tierHeader;

  void Start() override { checkTierLocked(); }
  void checkTierLocked();

 protected:
  // The subclass fixes the kind at construction; it selects both the header wording and the stored
  // key that decides whether the tier is open.
  explicit ShopTierCard(shop::ItemKind kind) : kind_(kind) {}
  // May return null: checkTierLocked then still sets the header and leaves the overlay alone.
  virtual platform::GameObject* LockOverlay() const = 0;

 private:
  shop::ItemKind kind_;
};

class ShopStrikerCard : public ShopTierCard {
 public:
  ShopStrikerCard() : ShopTierCard(shop::ItemKind::Striker) {}
  platform::Handle<platform::GameObject> strikerLockedButton;
  // A list, so the number of strikers on a card is not tied to kItemsPerCard as it is for boards
  // and pucks.
  std::vector<platform::Handle<StrikerItem>> strikerItemList;

 protected:
  platform::GameObject* LockOverlay() const override { return strikerLockedButton.Get(); }
};

class ShopBoardCard : public ShopTierCard {
 public:
  ShopBoardCard() : ShopTierCard(shop::ItemKind::Board) {}
  platform::Handle<platform::GameObject> boardLockedButton;
  platform::Handle<BoardItem> boardItem1, boardItem2, boardItem3, boardItem4, boardItem5,
      boardItem6;
  // Lets a caller go through the six handles in a loop: entry 0 is boardItem1, entry 5 is
  // boardItem6. The pointers lead into this card, so they must not outlive it.
  std::array<platform::Handle<BoardItem>*, shop::kItemsPerCard> Items() {
    return {&boardItem1, &boardItem2, &boardItem3, &boardItem4, &boardItem5, &boardItem6};
  }

 protected:
  platform::GameObject* LockOverlay() const override { return boardLockedButton.Get(); }
};

class ShopPucksCard : public ShopTierCard {
 public:
  ShopPucksCard() : ShopTierCard(shop::ItemKind::Puck) {}
  platform::Handle<platform::GameObject> puckLockedButton;
  platform::Handle<PuckItem> puckItem1, puckItem2, puckItem3, puckItem4, puckItem5, puckItem6;
  // Entry k points at the handle numbered k + 1. The list has to grow along with kItemsPerCard, or
  // the array's last entries would be null pointers.
  std::array<platform::Handle<PuckItem>*, shop::kItemsPerCard> Items() {
    return {&puckItem1, &puckItem2, &puckItem3, &puckItem4, &puckItem5, &puckItem6};
  }

 protected:
  platform::GameObject* LockOverlay() const override { return puckLockedButton.Get(); }
};

// The shop screen: three tabs over the tier cards of strikers, puck sets and boards.
class ShopManager : public platform::Component {
 public:
  // Each scroll belongs with the button of the same tab; Show takes them as a pair.
  platform::Handle<platform::GameObject> strikerScroll;
  platform::Handle<platform::GameObject> pucksScroll;
  platform::Handle<platform::GameObject> boardsScroll;
  platform::Handle<platform::Image> strikerBtn;
  platform::Handle<platform::Image> pucksBtn;
  platform::Handle<platform::Image> boardsBtn;
  platform::Color buttonActiveColor;
  platform::Color buttonDeactiveColor;
  std::vector<platform::Handle<ShopStrikerCard>> shopStrikerCards;
  std::vector<platform::Handle<ShopBoardCard>> shopBoardCards;
  std::vector<platform::Handle<ShopPucksCard>> shopPucksCards;

  void showStrikers();
  void showPucks();
  void showBoards();
  // 0 strikers, 1 puck sets, 2 boards.
  void setTab(int tab);

 private:
  void Show(const platform::Handle<platform::GameObject>& content,
            const platform::Handle<platform::Image>& button);
};

}  // namespace carrom
