/*
 * Shows and hides the overlay, with Show recording whether a reward is due, GrantReward paying it
 * at most once per Show, and both delayed hides sharing the name that Hide cancels.
 */
#include "services/ads/view_ads_break.h"

#include "app/profile/tq_global.h"
#include "app/rewards/rewards_manager.h"
#include "platform/ui/text.h"

namespace hub {

void View_AdsBreak::Show(const std::string& text, bool hasReward) {
  _hasReward = hasReward;
  if (platform::Text* label = _text.Get()) label->SetText(text);
  if (platform::GameObject* view = _view.Get()) view->SetActive(true);
  if (platform::GameObject* reward = _rewardUI.Get()) reward->SetActive(hasReward);
}

void View_AdsBreak::Hide() {
  CancelInvoke("Hide");
  if (platform::GameObject* view = _view.Get()) view->SetActive(false);
}

void View_AdsBreak::ShowCollapsing(const std::string& text) {
  if (platform::Text* label = _text.Get()) label->SetText(text);
  if (platform::GameObject* view = _view.Get()) view->SetActive(true);
  Invoke("Hide", kCollapseSeconds, [this] { Hide(); });
}

void View_AdsBreak::AutoClose() {
  Invoke("Hide", kAutoCloseSeconds, [this] { Hide(); });
}

void View_AdsBreak::GrantReward() {
  if (!_hasReward) {
    Hide();
    return;
  }
  // Cleared before the grant, so a second call without another rewarded Show takes the branch
  // above and pays nothing more.
  _hasReward = false;
  RewardsManager::GrantResource(RESOURCE_TYPE::COIN, TQ_Global::COINS_AD_BREAK);
  AutoClose();
}

}  // namespace hub
