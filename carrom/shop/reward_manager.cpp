/*
 * Runs the bonus popup from saved claim flags and claim times. Opening it, regaining focus or
 * claiming a card leads to setupRewardsView, which first clears expired claims, then redraws the
 * cards and decides which may be tapped. A tap on the first card pays at once, while the others
 * pay when a rewarded video reports completion. Payment reads the amount from the card's text, so
 * the cards must have been set up before a claim. Update keeps the countdown texts current while
 * the view counts as open.
 */
#include "carrom/shop/reward_manager.h"

#include <charconv>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/coin_flyer.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/shop/timer_master_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ad_status.h"
#include "services/ads/ads_wrapper.h"

namespace carrom {
namespace {

constexpr int kFlightCoins = 20;

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

void SetText(const platform::Handle<platform::Text>& text, const std::string& value) {
  if (platform::Text* live = text.Get()) live->SetText(value);
}

}  // namespace

void RewardManager::Start() {
  // The hub's app object; kept for the designer, nothing reads it.
  appController = platform::GameObject::Find("AppController");
  setupRewardsView();
  audioSource = AddSoundSource(gameObject());
  coinsCollected = LoadClip("Sounds/coin_sfx_1");
}

void RewardManager::OnApplicationFocus(bool focused) {
  const platform::GameObject* view = rewardsView.Get();
  // A bonus may have come due while the app was in the background, so a visible popup is set up
  // again.
  if (focused && view != nullptr && view->activeInHierarchy()) setupRewardsView();
}

bool RewardManager::Claimed(int index) {
  return LocalStorage::getInstance().getRewardItemClaimed(index) == Constants::TRUE_INT;
}

// The whole text must be a plain number: "250" gives 250, while "1,000" stops at the comma and
// gives 0, as does an empty text. Text written to the card must therefore have no separators or
// units. The index is not checked here.
int RewardManager::CoinsOf(int index) const {
  const platform::Text* text = rewardItemsList[static_cast<std::size_t>(index)].txtCoinValue.Get();
  if (text == nullptr) return 0;
  const std::string& digits = text->text();
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

void RewardManager::Credit(int index) {
  // The saturating sum holds a very large balance at the limit instead of letting it wrap round to
  // a negative one.
  hub::TQ_StatsData::SetCoins(platform::SaturatingAdd(hub::TQ_StatsData::Coins(), CoinsOf(index)));
}

void RewardManager::Alert(const std::string& text) {
  DataManager* menu = dataManager.Get();
  if (menu == nullptr) return;
  if (GameInfoBanner* banner = menu->alertBanner.Get()) banner->showInfoBannerWithText(text);
}

// Refreshes the claim times first and opens 0.2 seconds later, when part two judges the bonuses by
// them. The daily text is blanked because Update writes it only if one of cards 2-5 is claimed,
// and an old countdown would otherwise remain.
void RewardManager::showRewardsView() {
  if (TimerMasterController* timer = timerMasterController.Get()) timer->getBonusClaimedTimes();
  SetText(dailyTimerText, "");
  Invoke("showRewardViewPart2", 0.2, [this] { showRewardViewPart2(); });
}

void RewardManager::showRewardViewPart2() {
  setupRewardsView();
  PopupManager* popups = popupManager.Get();
  platform::GameObject* view = rewardsView.Get();
  if (popups != nullptr && view != nullptr) popups->animatePopupTowardsScreen(*view);
}

void RewardManager::hideRewardsView() {
  // Cleared before the handles are looked at, so the countdowns stop even if there is no popup to
  // animate.
  isViewOpen = false;
  PopupManager* popups = popupManager.Get();
  platform::GameObject* view = rewardsView.Get();
  if (popups != nullptr && view != nullptr) popups->animatePopupAwayFromScreen(*view);
}

// The order matters: expired claims are cleared before the cards are drawn from them, and drawing
// a card disables its button, so the enabling comes last.
void RewardManager::setupRewardsView() {
  isViewOpen = true;
  LocalStorage& storage = LocalStorage::getInstance();
  if (const TimerMasterController* timer = timerMasterController.Get()) {
    if (timer->checkHourlyBonusAvailable() == TIMESTAMP_STATUS::TRUE) {
      storage.setRewardItemClaimed(Constants::FALSE_INT, 0);
    }
    // Cards 2-5 share one daily clock and come back together. Any status other than TRUE leaves
    // the saved claims as they are.
    if (timer->checkDailyBonusAvailable() == TIMESTAMP_STATUS::TRUE) {
      for (int i = 1; i < bonus::kCardCount; ++i) {
        storage.setRewardItemClaimed(Constants::FALSE_INT, i);
      }
    }
  }
  for (int i = 0; i < bonus::kCardCount; ++i)
    setRewardCardView(i);
  // No claim check is needed, since a claimed first card has its collect button hidden.
  if (platform::Button* free = rewardItemsList[0].collectBtn.Get()) free->SetInteractable(true);
  // Enables the first unclaimed video card and stops there, which enforces the order. With cards 2
  // and 3 claimed, card 4 can be tapped and card 5 waits.
  for (int i = 1; i < bonus::kCardCount; ++i) {
    if (Claimed(i)) continue;
    if (platform::Button* next = rewardItemsList[static_cast<std::size_t>(i)].collectBtn.Get()) {
      next->SetInteractable(true);
    }
    break;
  }
}

// Draws one card from its saved claim and leaves its button disabled. A caller that redraws a
// single card has to enable the button itself, as setupRewardsView does.
void RewardManager::setRewardCardView(int index) {
  if (index < 0 || index >= bonus::kCardCount) return;
  const RewardItem& card = rewardItemsList[static_cast<std::size_t>(index)];
  const bool claimed = Claimed(index);
  platform::Button* collect = card.collectBtn.Get();
  if (collect != nullptr) collect->gameObject().SetActive(!claimed);
  SetShown(card.collectedBtn, claimed);
  SetText(card.txtCoinValue, std::to_string(bonus::CardCoins(index)));
  SetText(card.txtNumber, std::to_string(index + 1));
  if (collect != nullptr) collect->SetInteractable(false);
}

void RewardManager::rewardCardAction(int index) {
  if (index < 0 || index >= bonus::kCardCount) return;
  LocalStorage& storage = LocalStorage::getInstance();
  if (index == 0) {
    if (storage.inAppTimer > 0) {
      Alert("Invalid Request Denied!");
      return;
    }
    // The cooldown is restarted and stored before the coins are paid, so a second tap straight
    // away is refused, and the stored value is there for a restart.
    storage.inAppTimer = static_cast<float>(Constants::inAppTimerMax);
    platform::PlayerPrefs::SetFloat(Constants::IN_APP_TIMER_KEY, storage.inAppTimer);
    Credit(0);
    storage.setRewardItemClaimed(Constants::TRUE_INT, 0);
    // Saved before the view is set up again, because that step clears the claim just made if the
    // hourly check still answers TRUE.
    if (TimerMasterController* timer = timerMasterController.Get()) timer->saveHourlyClaimedTime();
    setupRewardsView();
    platform::Image* coins = rewardItemsList[0].imgCoins.Get();
    platform::Transform* destination = coinDestination.Get();
    if (coins != nullptr && destination != nullptr) flyCoins(coins->transform(), *destination);
    return;
  }
  // Set before the video is requested, since the answer carries a status but no card number.
  lastRewardClickedIndex = index;
  hub::Ads_Wrapper::ShowRewarded(
      [self = platform::Handle<RewardManager>(this)](hub::AD_STATUS status) {
        RewardManager* live = self.Get();
        if (live == nullptr) return;
        if (status == hub::AD_STATUS::COMPLETED) {
          live->onRewardedSuccess();
        } else {
          live->onRewardedFailure();
        }
      });
}

void RewardManager::onRewardedSuccess() {
  const int index = lastRewardClickedIndex;
  // Index -1 means that no video is pending, so a repeated answer pays nothing. Index 0 is refused
  // too, as the first card is not paid for by a video.
  if (index < 1 || index >= bonus::kCardCount) return;
  Credit(index);
  LocalStorage::getInstance().setRewardItemClaimed(Constants::TRUE_INT, index);
  if (TimerMasterController* timer = timerMasterController.Get()) {
    const TIMESTAMP_STATUS daily = timer->checkDailyBonusAvailable();
    // Starts the daily clock when it has no running period, so later claims do not push the reset
    // back. If card 2 is claimed at 10:00 and card 3 at 15:00, the 24 hours still count from
    // 10:00.
    if (daily == TIMESTAMP_STATUS::ZERO || daily == TIMESTAMP_STATUS::TRUE) {
      timer->saveDailyClaimedTime();
    }
  }
  setupRewardsView();
  platform::Image* coins = rewardItemsList[static_cast<std::size_t>(index)].imgCoins.Get();
  platform::Transform* destination = coinDestination.Get();
  if (coins != nullptr && destination != nullptr) flyCoins(coins->transform(), *destination);
  lastRewardClickedIndex = -1;
}

// Reached for any status other than COMPLETED. The card stays unclaimed and can be tapped again.
void RewardManager::onRewardedFailure() {
  lastRewardClickedIndex = -1;
  Alert("Please Watch Complete Video to Collect Reward");
}

void RewardManager::Update() {
  if (!isViewOpen) return;
  const LocalStorage& storage = LocalStorage::getInstance();
  if (Claimed(0)) {
    SetText(rewardItemsList[0].txtCollected,
            TimerMasterController::DisplayTime(storage.hourlyTimeSpan, TIME_TYPE::HOURLY));
  }
  for (int i = 1; i < bonus::kCardCount; ++i) {
    if (!Claimed(i)) continue;
    SetText(dailyTimerText, "Resets in " + TimerMasterController::DisplayTime(storage.dailyTimeSpan,
                                                                              TIME_TYPE::DAILY));
    // One text serves cards 2-5, so finding a single claimed card is enough.
    break;
  }
}

// Makes the coins as children of the source's object and gives each a CoinFlyer with both ends of
// its route. Without a template they are white, 70 by 70 and have a default sprite.
void RewardManager::flyCoins(platform::Transform& source, platform::Transform& destination) {
  const platform::Image* model = coinFlyer.Get();
  const platform::Vector2 size = model != nullptr
                                     ? model->transformAs<platform::RectTransform>().sizeDelta()
                                     : platform::Vector2{70, 70};
  for (int i = 0; i < kFlightCoins; ++i) {
    platform::Image* coin =
        platform::MakePanel(&source.gameObject(), "FlyingCoin",
                            model != nullptr ? model->color() : platform::Color::White(),
                            model != nullptr ? model->sprite() : platform::Sprite());
    // Coins in flight must not take taps meant for the buttons beneath them.
    coin->SetRaycastTarget(false);
    platform::Place(&coin->gameObject(), {0.5f, 0.5f}, size);
    auto* flyer = coin->gameObject().AddComponent<CoinFlyer>();
    flyer->source = &source;
    flyer->destination = &destination;
    flyer->flyerType = COIN_FLYER_TYPE::COLLECTING_REWARD;
  }
  // Played once for the whole flight rather than once per coin.
  PlayOneShotAudio(audioSource.Get(), coinsCollected, 1);
}

}  // namespace carrom
