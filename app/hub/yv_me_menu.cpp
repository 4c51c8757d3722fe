/*
 * Opens and closes the "Me" page and passes its buttons on to other panels, the browser or the
 * store. Show derives the remove-ads button from the stored ad state, and the purchase reply uses
 * that by calling Show again once the reward is granted.
 */
#include "app/hub/yv_me_menu.h"

#include "app/hub/hub_links.h"
#include "app/hub/yv_settings_menu.h"
#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "platform/device/application.h"
#include "services/store/purchase_manager.h"
#include "sudoku/screens/yv_stats_ui.h"

namespace hub {

void YV_MeMenu::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
  if (platform::GameObject* button = btn_removeAds.Get()) {
    button->SetActive(!TQ_StatsData::AdRemoved());
  }
}

void YV_MeMenu::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

void YV_MeMenu::Click_Statistics() {
  YV_StatsUI::Instance()->Show();
}

void YV_MeMenu::Click_Settings() {
  YV_SettingsMenu::Instance()->Show();
}

void YV_MeMenu::Click_HowToPlay() {
  YV_HowTo::Instance()->Show();
}

void YV_MeMenu::Click_PrivacyPolicy() {
  platform::Application::OpenURL(HubLinks::PrivacyPolicyUrl());
}

void YV_MeMenu::Click_RemoveAds() {
  // The reply may arrive after the menu is gone, so it holds a handle to check and its own copy of
  // the reward; the grant then needs no live menu.
  platform::Handle<YV_MeMenu> self(this);
  const ResourceItem reward = _removeAds.reward;
  PurchaseManager::Instance()->BuyShopItem(&_removeAds, [self, reward](PurchaseOutcome outcome) {
    if (outcome != PurchaseOutcome::Purchased) return;
    // Granting precedes Show, because Show reads the ad state to decide on the button.
    RewardsManager::GrantReward(reward);
    if (YV_MeMenu* menu = self.Get()) menu->Show();
  });
}

void YV_MeButton::Start() {
  if (platform::GameObject* line = _line.Get()) line->SetActive(hasLine);
}

void YV_HowTo::Show() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(true);
}

void YV_HowTo::Hide() {
  if (platform::GameObject* bg = _bg.Get()) bg->SetActive(false);
}

}  // namespace hub
