/*
 * Carries a shop item's tap to the stored state and shows the result on its marks. SetIndex ties
 * an item to its index and price, checkAndUnlock and updateEquipStatus redraw the marks from what
 * is stored, and buyLockedItem equips or buys. Widgets are reached through handles, and one that
 * resolves to null is passed over.
 */
#include "carrom/shop/shop_items.h"

#include <string>

#include "carrom/menu/data_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

void SetAll(const std::vector<platform::Handle<platform::Image>>& images,
            const platform::Sprite& sprite) {
  for (const auto& image : images) {
    if (platform::Image* live = image.Get()) live->SetSprite(sprite);
  }
}

}  // namespace

void QualitySlots::setActiveSlots(int count) {
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (platform::Image* slot = slots[k].Get()) {
      // The cast keeps the comparison signed: a count of 2 lights slots 0 and 1, a negative count
      // lights none, and one above the slot count lights them all.
      slot->SetColor(static_cast<int>(k) < count ? addedColor : notAddedColor);
    }
  }
}

void PuckSlot::setQueen(const platform::Sprite& sprite) {
  if (platform::Image* queen = queenImage.Get()) queen->SetSprite(sprite);
}
void PuckSlot::setBlacks(const platform::Sprite& sprite) {
  SetAll(blackImageList, sprite);
}
void PuckSlot::setWhites(const platform::Sprite& sprite) {
  SetAll(whiteImageList, sprite);
}

void ShopItemBase::Start() {
  if (platform::GameObject* found = platform::GameObject::Find("DataManager")) {
    dataManager = found->GetComponent<DataManager>();
  }
}

// The index is kept twice, here and in the subclass's own field, and this call keeps the two
// equal. The marks stay as they were until checkAndUnlock runs.
void ShopItemBase::SetIndex(int index) {
  index_ = index;
  StoreIndex(index, shop::ItemPrice(kind_, index));
}

void ShopItemBase::checkAndUnlock() {
  const bool locked = !shop::ItemUnlocked(kind_, index_);
  SetShown(buy, locked);
  SetShown(price, locked);
  updateEquipStatus();
  if (platform::Text* text = PriceText()) {
    text->SetText(std::to_string(shop::ItemPrice(kind_, index_)));
  }
}

void ShopItemBase::updateEquipStatus() {
  SetShown(equipped, shop::EquippedIndex(kind_) == index_);
}

void ShopItemBase::Equip() {
  if (!shop::ItemUnlocked(kind_, index_)) {
    SetShown(buy, true);
    SetShown(price, true);
    return;
  }
  // Stored before the marks change, because updateEquipStatus reads the equipped index back.
  shop::StoreEquipped(kind_, index_);
  SetShown(buy, false);
  SetShown(price, false);
  updateEquipStatus();
}

void ShopItemBase::buyLockedItem() {
  if (dataManager.Get() == nullptr) return;
  if (shop::ItemUnlocked(kind_, index_)) {
    Equip();
    return;
  }
  // A purchase only unlocks the item; the next tap equips it. With too few coins the marks stay as
  // they are.
  if (shop::TapItem(kind_, index_) == shop::TapResult::Bought) checkAndUnlock();
}

}  // namespace carrom
