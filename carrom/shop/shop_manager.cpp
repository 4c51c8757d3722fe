/*
 * Switches the shop between its three tabs and brings a tier card's header and lock overlay in
 * line with the stored tier state. The tab calls all end in Show, which leaves the chosen scroll
 * visible and its button lit.
 */
#include "carrom/shop/shop_manager.h"

#include "carrom/shop/shop_rules.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void ShopTierCard::checkTierLocked() {
  if (platform::Text* header = tierHeader.Get()) {
    header->SetText(shop::TierHeader(kind_, tier));
  }
  if (platform::GameObject* overlay = LockOverlay()) {
    overlay->SetActive(!shop::TierOpen(kind_, tier));
  }
}

void ShopManager::Show(const platform::Handle<platform::GameObject>& content,
                       const platform::Handle<platform::Image>& button) {
  for (const auto* scroll : {&strikerScroll, &pucksScroll, &boardsScroll}) {
    if (platform::GameObject* live = scroll->Get()) live->SetActive(false);
  }
  for (const auto* tab : {&strikerBtn, &pucksBtn, &boardsBtn}) {
    if (platform::Image* live = tab->Get()) live->SetColor(buttonDeactiveColor);
  }
  // Must come after the loops, since they also switched off the chosen scroll and dimmed its
  // button.
  if (platform::GameObject* live = content.Get()) live->SetActive(true);
  if (platform::Image* live = button.Get()) live->SetColor(buttonActiveColor);
}

void ShopManager::showStrikers() {
  Show(strikerScroll, strikerBtn);
}
void ShopManager::showPucks() {
  Show(pucksScroll, pucksBtn);
}
void ShopManager::showBoards() {
  Show(boardsScroll, boardsBtn);
}

void ShopManager::setTab(int tab) {
  if (tab == 1) {
    showPucks();
  } else if (tab == 2) {
    showBoards();
  } else {
    // Every value other than 1 and 2 lands here, so 0, 3 and -1 all open the strikers.
    showStrikers();
  }
}

}  // namespace carrom
