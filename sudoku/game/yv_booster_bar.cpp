/*
 * Ties each booster button to the player's counts. SetUI turns the count into hasPower, and a tap
 * then either passes the matching action to the game manager or, with hasPower false, offers a
 * rewarded video. The manager does the spending, so the button reads the count again afterwards.
 */
#include "sudoku/game/yv_booster_bar.h"

#include <fmt/format.h>

#include <string>

#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "platform/core/enum_name.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"
#include "sudoku/game/game_feedback.h"
#include "sudoku/game/yv_game_manager.h"

namespace hub {

int YV_BoosterBtn::CountOf(RESOURCE_TYPE type) {
  switch (type) {
    case RESOURCE_TYPE::HINT:
      return TQ_StatsData::Booster_Hint();
    case RESOURCE_TYPE::ERASER:
      return TQ_StatsData::Booster_Eraser();
    case RESOURCE_TYPE::UNDO:
      return TQ_StatsData::Booster_Undo();
    default:
      return 0;
  }
}

void YV_BoosterBtn::SetUI() {
  const int count = CountOf(_type);
  hasPower = count > 0;
  if (platform::Text* label = _textCount.Get()) label->SetText(std::to_string(count));
  if (platform::GameObject* badge = _withAds.Get()) badge->SetActive(!hasPower);
}

void YV_BoosterBtn::Click_Action() {
  YV_GameManager* controller = YV_GameManager::instance.Get();
  // This test comes before the video branch as well, so a game that has ended offers no video.
  if (controller == nullptr || !controller->AcceptsInput()) return;
  if (!hasPower) {
    ShowRewarded();
    return;
  }
  switch (_type) {
    case RESOURCE_TYPE::HINT:
      controller->Click_Hints();
      break;
    case RESOURCE_TYPE::ERASER:
      controller->Click_Eraser();
      break;
    case RESOURCE_TYPE::UNDO:
      controller->Click_Undo();
      break;
    default:
      break;
  }
  // The action may have declined, such as an undo with no moves, so the count is read again rather
  // than lowered here.
  SetUI();
}

void YV_BoosterBtn::ShowRewarded() {
  const RESOURCE_TYPE type = _type;
  // The callback can outlive the button, so it copies the type and holds a handle instead of
  // capturing this.
  platform::Handle<YV_BoosterBtn> self(this);
  Ads_Wrapper::ShowRewarded([type, self](AD_STATUS status) {
    if (status != AD_STATUS::COMPLETED) return;
    // The video was watched: the reward is the player's even if the game was left meanwhile.
    RewardsManager::GrantResource(type, kRewardedAmount);
    ShowGameToast(fmt::format("Earned {} {}", kRewardedAmount, platform::EnumName(type)),
                  TOAST_COLOR::QUEST);
    if (YV_BoosterBtn* button = self.Get()) button->SetUI();
  });
}

void YV_BoosterBar::SetUI() {
  for (const platform::Handle<YV_BoosterBtn>& handle : boosterBtns) {
    if (YV_BoosterBtn* button = handle.Get()) button->SetUI();
  }
}

}  // namespace hub
