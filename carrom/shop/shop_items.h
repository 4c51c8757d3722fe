#pragma once

#include <vector>

#include "carrom/shop/shop_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace carrom {

class DataManager;

enum class QUALITY { POWER = 0, AIM = 1, TIME = 2 };

// A striker's quality bar: its first `count` slots lit.
class QualitySlots : public platform::Component {
 public:
  QUALITY quality = QUALITY::POWER;  // which bar it is; nothing reads it
  std::vector<platform::Handle<platform::Image>> slots;
  platform::Color addedColor;
  platform::Color notAddedColor;

  void setActiveSlots(int count);
};

// The pieces of a puck set as its shop item shows them.
class PuckSlot : public platform::Component {
 public:
  platform::Handle<platform::Image> queenImage;
  std::vector<platform::Handle<platform::Image>> blackImageList;
  std::vector<platform::Handle<platform::Image>> whiteImageList;

  void setQueen(const platform::Sprite& sprite);
  void setBlacks(const platform::Sprite& sprite);
  void setWhites(const platform::Sprite& sprite);
};

// What the three item kinds share: the marks, the stored state and the tap.
class ShopItemBase : public platform::Component {
 public:
  platform::Handle<platform::GameObject> equipped;
  platform::Handle<platform::GameObject> buy;
  platform::Handle<platform::GameObject> price;
  // Found by name when the item starts; a tap does nothing before.
  platform::Handle<DataManager> dataManager;

  void Start() override;
  void checkAndUnlock();
  void updateEquipStatus();
  void buyLockedItem();
  void SetIndex(int index);
  int Index() const { return index_; }

 protected:
  explicit ShopItemBase(shop::ItemKind kind) : kind_(kind) {}
  void Equip();
  // The item's own price text.
  virtual platform::Text* PriceText() const = 0;
  // The kind's own index and price fields.
  virtual void StoreIndex(int index, int itemPrice) = 0;

 private:
  shop::ItemKind kind_;
  int index_ = 0;
};

class StrikerItem : public ShopItemBase {
 public:
  StrikerItem() : ShopItemBase(shop::ItemKind::Striker) {}
  platform::Handle<platform::Image> strikerImage;
  platform::Handle<platform::Text> txt_Striker;
  platform::Handle<platform::Text> txt_StrikerType;
  platform::Handle<platform::Text> txt_StrikerPrice;
  platform::Handle<QualitySlots> powerSlot;
  platform::Handle<QualitySlots> aimSlot;
  platform::Handle<QualitySlots> timeSlot;
  int strikerIndex = 0;
  int strikerPrice = 0;

  void equipStriker() { Equip(); }

 protected:
  platform::Text* PriceText() const override { return txt_StrikerPrice.Get(); }
  void StoreIndex(int index, int itemPrice) override {
    strikerIndex = index;
    strikerPrice = itemPrice;
  }
};

class BoardItem : public ShopItemBase {
 public:
  BoardItem() : ShopItemBase(shop::ItemKind::Board) {}
  platform::Handle<platform::Image> boardImage;
  platform::Handle<platform::Text> txt_BoardPrice;
  int boardIndex = 0;
  int boardPrice = 0;

  void equipBoard() { Equip(); }

 protected:
  platform::Text* PriceText() const override { return txt_BoardPrice.Get(); }
  void StoreIndex(int index, int itemPrice) override {
    boardIndex = index;
    boardPrice = itemPrice;
  }
};

class PuckItem : public ShopItemBase {
 public:
  PuckItem() : ShopItemBase(shop::ItemKind::Puck) {}
  platform::Handle<PuckSlot> puckSlot;
  platform::Handle<platform::Text> txt_Puck;
  platform::Handle<platform::Text> txt_PuckPrice;
  int puckIndex = 0;
  int puckPrice = 0;

  // The puck set's equip carries the striker's name.
  void equipStriker() { Equip(); }

 protected:
  platform::Text* PriceText() const override { return txt_PuckPrice.Get(); }
  void StoreIndex(int index, int itemPrice) override {
    puckIndex = index;
    puckPrice = itemPrice;
  }
};

}  // namespace carrom
