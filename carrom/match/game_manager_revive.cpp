// The revive offer after a lost challenge level: six seconds to ask for a rewarded video that
// grants two strikes more, else the result panel and the loss.
#include <algorithm>
#include <string>

#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/levels/challenge_top_bar.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"

namespace carrom {
namespace {

constexpr float kReviveSeconds = 6;

// The message is dropped silently when the menu or its banner is absent.
void Alert(const GameManager& referee, const std::string& text) {
  const DataManager* menu = referee.dataManager.Get();
  if (GameInfoBanner* banner = menu != nullptr ? menu->alertBanner.Get() : nullptr) {
    banner->showInfoBannerWithText(text);
  }
}

}  // namespace

void GameManager::showReviveView() {
  timeLeft = kReviveSeconds;
  isGamePaused = true;
  if (platform::GameObject* view = loseReviveBg.Get()) view->SetActive(true);
  if (platform::Text* seconds = reviveTimerValue.Get()) {
    seconds->SetText(std::to_string(static_cast<int>(kReviveSeconds)));
  }
  if (platform::Image* ring = timerRunningProgress.Get()) ring->SetFillAmount(1);
  // Set last: this flag lets ReviveTimerStep count, and by now the time, label and ring hold their
  // starting values.
  isFailedTimerWorking = true;
}

void GameManager::ReviveTimerStep() {
  if (!isFailedTimerWorking) return;
  // Tested before the subtraction, so the offer ends one step after the time reaches zero and the
  // label gets to show 0 first.
  if (timeLeft <= 0) {
    isFailedTimerWorking = false;
    reviveFailedGameover();
    return;
  }
  timeLeft -= platform::Time::deltaTime();
  if (platform::Text* seconds = reviveTimerValue.Get()) {
    // The cast cuts off the fraction: 5.98 shows as 5. The lower bound matters after a long frame,
    // when 0.5 less 2 seconds gives -1.5, which would show as -1.
    seconds->SetText(std::to_string(std::max(0, static_cast<int>(timeLeft))));
  }
  if (platform::Image* ring = timerRunningProgress.Get()) {
    // The ring shows the share of time left: 3 of 6 seconds fills half of it.
    ring->SetFillAmount(timeLeft / kReviveSeconds);
  }
}

void GameManager::clickedRevive() {
  if (!hub::Ads_Wrapper::CheckLoaded()) {
    Alert(*this, "No Video Available!");
    // With no video loaded the offer ends at once as a failure, without waiting out the seconds
    // left.
    rewardedFailure();
    return;
  }
  timeLeft = kReviveSeconds;
  // The countdown stops before the video starts; otherwise it could run out meanwhile and lose the
  // level.
  isFailedTimerWorking = false;
  // The callback may come after this manager is gone, so it holds a handle and checks it rather
  // than capturing the raw pointer.
  const platform::Handle<GameManager> self(this);
  hub::Ads_Wrapper::ShowRewarded([self](hub::AD_STATUS status) {
    GameManager* referee = self.Get();
    if (referee == nullptr) return;
    if (status == hub::AD_STATUS::COMPLETED) {
      referee->rewardedSuccess();
    } else {
      referee->rewardedFailure();
    }
  });
}

void GameManager::rewardedSuccess() {
  if (ChallengeTopBar* bar = TopBar()) bar->SetStrikes(2);
  Alert(*this, "Extra Strikes Added +2");
  hideReviveView();
  isFailedTimerWorking = false;
  isGamePaused = false;
  // Passing true starts a turn on the present board as a launch, which in a challenge goes through
  // ChallengeHandOver.
  changePlayerTurn(true);
}

void GameManager::rewardedFailure() {
  Alert(*this, "Failed to get extra Strikers");
  isGamePaused = false;
  reviveFailedGameover();
}

void GameManager::reviveFailedGameover() {
  isFailedTimerWorking = false;
  hideReviveView();
  const ChallengeTopBar* bar = TopBar();
  const platform::Text* strikes = bar != nullptr ? bar->livesText.Get() : nullptr;
  // A label reading exactly "2" is taken as a level already revived: play goes on and no loss is
  // recorded. An absent bar or label falls through to the loss.
  if (strikes != nullptr && strikes->text() == "2") {
    const DataManager* menu = dataManager.Get();
    if (CheersManager* cheers = menu != nullptr ? menu->cheersManager.Get() : nullptr) {
      cheers->showCheer("REVIVED", CHEER_TYPE::HAPPY_WORD);
    }
    return;
  }
  // The view ran out, or no video came: the level is lost, recorded with its panel.
  ShowLevelResultPanel();
  // Also marks the result as recorded, so going home from the panel does not add a second loss.
  matchLost();
}

void GameManager::hideReviveView() {
  if (platform::GameObject* view = loseReviveBg.Get()) view->SetActive(false);
}

}  // namespace carrom
