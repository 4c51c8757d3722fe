#pragma once

#include <array>
#include <string>

#include "carrom/shop/bonus_times.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hub {
enum class AD_STATUS;
}

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace carrom {

class DataManager;
class PopupManager;
class TimerMasterController;

// One card of the bonus popup.
struct RewardItem {
  platform::Handle<platform::Text> txtNumber;
  platform::Handle<platform::Text> txtCoinValue;
  platform::Handle<platform::Image> imgCoins;
  platform::Handle<platform::Button> collectBtn;
  platform::Handle<platform::GameObject> collectedBtn;
  platform::Handle<platform::Text> txtCollected;
};

// The bonus popup of five coin cards: card 1 free every 3 hours (after a short cooldown), cards
// 2-5 one rewarded video each, in order, back 24 hours after the first of them. It sits on the
// menu's persistent object, so a video answer that comes after the popup closed still pays.
class RewardManager : public platform::Component {
 public:
  platform::Handle<platform::GameObject> rewardsView;
  std::array<RewardItem, bonus::kCardCount> rewardItemsList;
  platform::Handle<TimerMasterController> timerMasterController;
  platform::Handle<platform::Text> dailyTimerText;
  bool isViewOpen = false;
  int lastRewardClickedIndex = -1;
  // One flying coin, copied for each coin of a flight.
  platform::Handle<platform::Image> coinFlyer;
  platform::Handle<platform::Transform> coinDestination;
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle coinsCollected;
  platform::Handle<PopupManager> popupManager;
  platform::Handle<DataManager> dataManager;
  // Not read.
  std::array<int, bonus::kCardCount> rewardsValue{};
  bool showDailyTimerText = false;
  platform::Handle<platform::GameObject> appController;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void showRewardsView();
  void showRewardViewPart2();
  void hideRewardsView();
  void rewardCardAction(int index);
  void setupRewardsView();
  void setRewardCardView(int index);
  void onRewardedSuccess();
  void onRewardedFailure();
  void flyCoins(platform::Transform& source, platform::Transform& destination);

 private:
  static bool Claimed(int index);
  // The coins a card's text names; a text that does not read pays nothing.
  int CoinsOf(int index) const;
  void Credit(int index);
  void Alert(const std::string& text);
};

}  // namespace carrom
